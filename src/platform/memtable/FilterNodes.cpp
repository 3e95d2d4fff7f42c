#include "FilterNodes.h"

namespace mem
{

static Truth truth(bool b)
{
    return b ? Truth::True : Truth::False;
}

Truth NotNode::evaluate(const Row &row) const
{
    switch (m_operand->evaluate(row)) {
    case Truth::True:
        return Truth::False;
    case Truth::False:
        return Truth::True;
    case Truth::Unknown:
        break;
    }
    return Truth::Unknown;
}

ConnectiveNode::ConnectiveNode(Kind kind, std::vector<FilterNodePtr> operands)
    : m_kind(kind), m_operands(std::move(operands))
{
}

Truth ConnectiveNode::evaluate(const Row &row) const
{
    // The value that decides at once: False for AND, True for OR.
    const Truth decisive = m_kind == Kind::And ? Truth::False : Truth::True;
    bool unknown = false;
    for (const FilterNodePtr &operand : m_operands) {
        const Truth t = operand->evaluate(row);
        if (t == decisive)
            return decisive;
        unknown = unknown || t == Truth::Unknown;
    }
    if (unknown)
        return Truth::Unknown;
    return m_kind == Kind::And ? Truth::True : Truth::False;
}

TextEqualsNode::TextEqualsNode(int column, QString text, bool prefix)
    : m_column(column), m_text(std::move(text)), m_prefix(prefix)
{
}

Truth TextEqualsNode::evaluate(const Row &row) const
{
    const QVariant &v = row[size_t(m_column)];
    if (v.isNull())
        return Truth::Unknown;
    const QString text = v.toString();
    return truth(m_prefix ? text.startsWith(m_text) : text == m_text);
}

NumberEqualsNode::NumberEqualsNode(int column, ColumnType type, double number,
                                   std::optional<qint64> integer)
    : m_column(column), m_type(type), m_number(number), m_integer(integer)
{
}

Truth NumberEqualsNode::evaluate(const Row &row) const
{
    const QVariant &v = row[size_t(m_column)];
    if (v.isNull())
        return Truth::Unknown;
    if (m_type == ColumnType::Integer && m_integer)
        return truth(v.toLongLong() == *m_integer);
    return truth(v.toDouble() == m_number);
}

LikeNode::LikeNode(int column, QString pattern) : m_column(column), m_pattern(std::move(pattern)) {}

Truth LikeNode::evaluate(const Row &row) const
{
    const QVariant &v = row[size_t(m_column)];
    if (v.isNull())
        return Truth::Unknown;
    return truth(likeMatches(v.toString(), m_pattern));
}

Truth IsNullNode::evaluate(const Row &row) const
{
    return truth(row[size_t(m_column)].isNull());
}

// Greedy match that, on a mismatch, lets the last % take one more character.
bool likeMatches(QStringView text, QStringView pattern)
{
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype lastPercent = -1;
    qsizetype textAtPercent = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'%') {
            lastPercent = p++;
            textAtPercent = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (lastPercent >= 0) {
            p = lastPercent + 1;
            t = ++textAtPercent;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

} // namespace mem
