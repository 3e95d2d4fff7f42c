/*
 * Takes SQL condition texts apart by scanning characters and keywords, without a full parser.
 * Quoted literals are masked at the same length, so that positions found in the masked text can
 * cut the original. Conjuncoes normalizes a text, splits it at its top-level ANDs and calls itself
 * on each piece, while ColunasDe and SoColunasDe look for names qualified by an alias.
 */
#include "CondicaoSql.h"

#include <QRegularExpression>

namespace {

// The text with every quoted literal blanked out, same length, so positions still match.
QString semLiterais(const QString &texto)
{
    QString r = texto;
    bool dentro = false;
    for (QChar &c : r) {
        // The quotes themselves stay. A doubled quote, as in 'D''A', flips the flag twice, so the
        // scan is still inside the literal after it.
        if (c == u'\'') {
            dentro = !dentro;
            continue;
        }
        if (dentro)
            c = u' ';
    }
    return r;
}

// Positions at depth 0 (outside parentheses and literals) where the keyword starts.
QList<qsizetype> noTopo(const QString &texto, const QString &palavra)
{
    const QString limpo = semLiterais(texto);
    // The word boundaries keep OR from matching inside VALOR or ORDEM.
    const QRegularExpression re(QStringLiteral("\\b") + palavra + QStringLiteral("\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    QList<qsizetype> posicoes;
    int nivel = 0;
    qsizetype visto = 0;
    for (auto it = re.globalMatch(limpo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The depth carries on from the previous match, so each parenthesis counts once. In "(A OR
        // B) AND C" the OR is met at depth 1 and skipped, and the AND at depth 0 gives position 9.
        for (; visto < m.capturedStart(); ++visto)
            nivel += limpo[visto] == u'(' ? 1 : limpo[visto] == u')' ? -1 : 0;
        if (nivel == 0)
            posicoes << m.capturedStart();
    }
    return posicoes;
}

// Whether the opening parenthesis at 0 closes at the very end.
bool envolveTudo(const QString &texto)
{
    if (!texto.startsWith(u'(') || !texto.endsWith(u')'))
        return false;
    const QString limpo = semLiterais(texto);
    int nivel = 0;
    for (qsizetype i = 0; i < limpo.size(); ++i) {
        nivel += limpo[i] == u'(' ? 1 : limpo[i] == u')' ? -1 : 0;
        // Depth 0 before the end means the first parenthesis closed early: "(A) OR (B)" must keep
        // its parentheses.
        if (nivel == 0 && i + 1 < limpo.size())
            return false;
    }
    return true;
}

} // namespace

QString CondicaoNormalizada(const QString &condicao)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    // Blanks inside literals are kept as they are: they are part of the value.
    QString r;
    bool dentro = false;
    bool branco = false;
    for (const QChar c : condicao) {
        if (c == u'\'')
            dentro = !dentro;
        if (!dentro && c.isSpace()) {
            // A run of blanks is only noted here and written as one space before the next
            // character, so leading and trailing blanks vanish.
            branco = true;
            continue;
        }
        if (branco && !r.isEmpty())
            r += u' ';
        branco = false;
        r += c;
    }
    // Repeats for nested pairs: "(( A ))" becomes "( A )", then "A".
    while (envolveTudo(r))
        r = r.mid(1, r.size() - 2).trimmed();
    return r;
}

QStringList Conjuncoes(const QString &condicao)
{
    const QString texto = CondicaoNormalizada(condicao);
    if (texto.isEmpty())
        return {};
    // OR binds looser than AND, so cutting "A OR B AND C" at the AND would change its meaning;
    // BETWEEN has an AND of its own that joins no terms.
    if (!noTopo(texto, QStringLiteral("OR")).isEmpty() || !noTopo(texto, QStringLiteral("BETWEEN")).isEmpty())
        return {texto};
    const QList<qsizetype> ands = noTopo(texto, QStringLiteral("AND"));
    if (ands.isEmpty())
        return {texto};
    QStringList termos;
    qsizetype desde = 0;
    for (const qsizetype p : ands) {
        // The recursion opens nested ANDs and drops outer parentheses: "(A OR B) AND C" gives "A
        // OR B" and "C", so whoever joins terms again must put parentheses around each.
        termos << Conjuncoes(texto.mid(desde, p - desde));
        // Skips the three letters of AND.
        desde = p + 3;
    }
    termos << Conjuncoes(texto.mid(desde));
    return termos;
}

QStringList ColunasDe(const QString &texto, const QString &apelido)
{
    const QRegularExpression coluna(QStringLiteral("\\b") + QRegularExpression::escape(apelido) +
                                        QStringLiteral("\\.([A-Za-z_]\\w*)"),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList colunas;
    for (auto it = coluna.globalMatch(semLiterais(texto)); it.hasNext();) {
        // The column is put in upper case and the alias written as the caller gave it, so
        // "p.balco" and "P.BALCO" count as one.
        const QString c = apelido + u'.' + it.next().captured(1).toUpper();
        if (!colunas.contains(c))
            colunas << c;
    }
    return colunas;
}

bool SoColunasDe(const QString &texto, const QString &apelido)
{
    // Only qualified names are seen; a text without any gives true.
    static const QRegularExpression coluna(QStringLiteral("\\b([A-Za-z]\\w*)\\.[A-Za-z_]"));
    for (auto it = coluna.globalMatch(semLiterais(texto)); it.hasNext();)
        if (it.next().captured(1).compare(apelido, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}
