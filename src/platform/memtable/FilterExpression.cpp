/*
 * Keeps a filter as a shared, immutable tree and accepts a row only when it evaluates to True, so
 * Unknown rejects it.
 */
#include "FilterExpression.h"

#include "FilterParser.h"

namespace mem
{

FilterExpression FilterExpression::parse(const QString &text, const std::vector<ColumnDef> &columns)
{
    FilterExpression expression;
    expression.m_root = FilterParser(text, columns).parse();
    return expression;
}

bool FilterExpression::matches(const Columns &rows, int id) const
{
    return !m_root || m_root->evaluate(rows, id) == Truth::True;
}

} // namespace mem
