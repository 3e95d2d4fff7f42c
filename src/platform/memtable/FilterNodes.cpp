/*
 * Evaluates the nodes of a filter tree on one row, in three-valued logic. Leaves read their column
 * by position and answer Unknown for null, except IsNullNode, which always decides. NotNode and
 * ConnectiveNode combine their operands' answers, and evaluation changes no state.
 */
#include "FilterNodes.h"

namespace mem
{

static Truth truth(bool b)
{
    return b ? Truth::True : Truth::False;
}

Truth NotNode::evaluate(const Columns &rows, int id) const
{
    switch (m_operand->evaluate(rows, id)) {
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

// Stops at the first deciding operand, even after an Unknown: Unknown AND False is False, but
// Unknown AND True stays Unknown.
Truth ConnectiveNode::evaluate(const Columns &rows, int id) const
{
    // The value that decides at once: False for AND, True for OR.
    const Truth decisive = m_kind == Kind::And ? Truth::False : Truth::True;
    bool unknown = false;
    for (const FilterNodePtr &operand : m_operands) {
        const Truth t = operand->evaluate(rows, id);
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

Truth TextEqualsNode::evaluate(const Columns &rows, int id) const
{
    const ColumnData &c = rows[size_t(m_column)];
    if (c.isNull(id))
        return Truth::Unknown;
    const QString &text = c.text(id);
    return truth(m_prefix ? text.startsWith(m_text) : text == m_text);
}

NumberEqualsNode::NumberEqualsNode(int column, std::optional<qint64> stored) : m_column(column), m_stored(stored)
{
}

Truth NumberEqualsNode::evaluate(const Columns &rows, int id) const
{
    const ColumnData &c = rows[size_t(m_column)];
    if (c.isNull(id))
        return Truth::Unknown;
    // An empty m_stored gives False, not Unknown, so under NOT each non-null row matches: COL <>
    // 1.5 on an Integer column is true for 1 and for 2.
    return truth(m_stored && c.integer(id) == *m_stored);
}

LikeNode::LikeNode(int column, QString pattern) : m_column(column), m_pattern(std::move(pattern)) {}

Truth LikeNode::evaluate(const Columns &rows, int id) const
{
    const ColumnData &c = rows[size_t(m_column)];
    if (c.isNull(id))
        return Truth::Unknown;
    return truth(likeMatches(c.text(id), m_pattern));
}

Truth IsNullNode::evaluate(const Columns &rows, int id) const
{
    return truth(rows[size_t(m_column)].isNull(id));
}

// Greedy match that, on a mismatch, lets the last % take one more character.
bool likeMatches(QStringView text, QStringView pattern)
{
    // Traced for "aab" against "%ab": the first a matches, then b fails against the second a. The
    // pattern returns to just after the %, the text restarts at 1, and "ab" matches to the end.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype lastPercent = -1;
    qsizetype textAtPercent = 0;
    while (t < text.size()) {
        // Tested before plain equality, or a % in the text would use up the pattern's % as an
        // ordinary character.
        if (p < pattern.size() && pattern[p] == u'%') {
            lastPercent = p++;
            textAtPercent = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (lastPercent >= 0) {
            // Going back to the last % is enough, since the parts before it matched as early as
            // possible and left the most text. Each retry starts one character later, so the loop
            // ends.
            p = lastPercent + 1;
            t = ++textAtPercent;
        } else {
            return false;
        }
    }
    // A % left over matches an empty run, as in "abc" LIKE 'abc%'. Other leftovers mean the text
    // was too short.
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

} // namespace mem
