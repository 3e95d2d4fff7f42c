/*
 * Cuts a filter text into tokens in one pass from left to right. The loop in run skips blanks, and
 * next picks the kind of token by its first character, handing over to text, number or name for
 * the longer ones. All of them move the shared m_pos past what they consumed. Errors report
 * positions from 1, while tokens keep them from 0.
 */
#include "FilterLexer.h"

namespace mem
{

Error malformedFilter(const QString &filter, const QString &detail)
{
    return Error(QStringLiteral("Filtro inválido: %1. Filtro: \"%2\"").arg(detail, filter));
}

namespace
{

class Lexer
{
public:
    explicit Lexer(const QString &filter) : m_filter(filter) {}

    std::vector<FilterToken> run()
    {
        std::vector<FilterToken> tokens;
        // Blanks are skipped before each size check, so next starts on a character that exists and
        // is not blank, even when the filter ends in spaces.
        for (skipBlanks(); m_pos < m_filter.size(); skipBlanks())
            tokens.push_back(next());
        // End sits one past the last character, which lets the parser look at a token without
        // checking bounds.
        tokens.push_back({FilterToken::Kind::End, {}, int(m_filter.size())});
        return tokens;
    }

private:
    FilterToken next()
    {
        const int start = int(m_pos);
        const QChar c = m_filter[m_pos];
        if (c == u'(' || c == u')' || c == u'=') {
            ++m_pos;
            const auto kind = c == u'('   ? FilterToken::Kind::Open
                              : c == u')' ? FilterToken::Kind::Close
                                          : FilterToken::Kind::Equal;
            return {kind, c, start};
        }
        // A '<' without '>' behind it matches no branch below and ends in the error.
        if (c == u'<' && peek(1) == u'>') {
            m_pos += 2;
            return {FilterToken::Kind::NotEqual, QStringLiteral("<>"), start};
        }
        if (c == u'\'')
            return text();
        // A sign belongs to the number only when a digit follows directly: "-5" is one token, "-
        // 5" is an error.
        if (c.isDigit() || ((c == u'-' || c == u'+') && peek(1).isDigit()))
            return number();
        if (c.isLetter() || c == u'_')
            return name();
        throw malformedFilter(m_filter, QStringLiteral("caractere inesperado '%1' na posição %2")
                                            .arg(QString(c), QString::number(start + 1)));
    }

    FilterToken text()
    {
        const int start = int(m_pos);
        QString value;
        for (++m_pos; m_pos < m_filter.size(); ++m_pos) {
            if (m_filter[m_pos] != u'\'') {
                // A doubled quote stands for one quote and does not close the text: 'd''água'
                // gives d'água.
                value += m_filter[m_pos];
            } else if (peek(1) == u'\'') {
                value += u'\'';
                ++m_pos;
            } else {
                ++m_pos;
                return {FilterToken::Kind::Text, value, start};
            }
        }
        throw malformedFilter(
            m_filter,
            QStringLiteral("texto aberto na posição %1 sem aspa de fechamento").arg(start + 1));
    }

    FilterToken number()
    {
        const int start = int(m_pos);
        ++m_pos;
        // Digits and dots are taken greedily, so "1.2.3" is refused as a whole instead of being
        // split in two.
        while (m_pos < m_filter.size() && (m_filter[m_pos].isDigit() || m_filter[m_pos] == u'.'))
            ++m_pos;
        const QString written = m_filter.mid(start, m_pos - start);
        bool ok = false;
        written.toDouble(&ok);
        if (!ok || written.endsWith(u'.'))
            throw malformedFilter(m_filter, QStringLiteral("número inválido '%1' na posição %2")
                                                .arg(written, QString::number(start + 1)));
        return {FilterToken::Kind::Number, written, start};
    }

    FilterToken name()
    {
        const int start = int(m_pos);
        while (m_pos < m_filter.size() &&
               (m_filter[m_pos].isLetterOrNumber() || m_filter[m_pos] == u'_'))
            ++m_pos;
        return {FilterToken::Kind::Name, m_filter.mid(start, m_pos - start), start};
    }

    void skipBlanks()
    {
        while (m_pos < m_filter.size() && m_filter[m_pos].isSpace())
            ++m_pos;
    }

    QChar peek(int ahead) const
    {
        // Past the end the null character comes back, which equals no quote or '>' and is no
        // digit.
        return m_pos + ahead < m_filter.size() ? m_filter[m_pos + ahead] : QChar();
    }

    // Held by reference: the filter must outlive the lexer, while the tokens own their texts.
    const QString &m_filter;
    qsizetype m_pos = 0;
};

} // namespace

std::vector<FilterToken> tokenizeFilter(const QString &filter)
{
    return Lexer(filter).run();
}

} // namespace mem
