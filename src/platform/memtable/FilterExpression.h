#pragma once

#include "ColumnDef.h"
#include "ColumnData.h"

#include <QString>
#include <memory>
#include <vector>

namespace mem
{

class FilterNode;

// A filter expression parsed once and bound to a table's columns. The language:
//   COL = 10            numeric comparison on an Integer or Float column ('10' is read as 10)
//   COL = 'x'           exact, case-sensitive text
//   COL = 'abc*'        the text begins with abc (a trailing asterisk makes a prefix match)
//   COL LIKE 'a%b_'     % any run of characters, _ exactly one
//   COL <> value        NOT (COL = value)
//   COL IS [NOT] NULL
//   NOT, AND, OR and parentheses, binding in that order; keywords and names case-insensitive.
// A comparison with a null value is neither true nor false, and that stays so through NOT, AND
// and OR (as in SQL): NOT (COL = 'x') does not match a row whose COL is null.
class FilterExpression
{
public:
    // The filter of blanks only, which matches every row.
    FilterExpression() = default;

    // Throws mem::Error on a malformed expression, naming the position and the token at fault.
    static FilterExpression parse(const QString &text, const std::vector<ColumnDef> &columns);

    bool matches(const Columns &rows, int id) const;

private:
    std::shared_ptr<const FilterNode> m_root;
};

} // namespace mem
