#pragma once

#include "ColumnData.h"

#include <memory>

namespace mem
{

// Truth of a filter on one row. A comparison with a null value is Unknown, and Unknown goes
// through NOT, AND and OR as in SQL; only rows for which the whole filter is True match.
enum class Truth { False, True, Unknown };

// A node of a parsed filter expression, bound to column positions.
class FilterNode
{
public:
    virtual ~FilterNode() = default;
    virtual Truth evaluate(const Columns &rows, int id) const = 0;
};

using FilterNodePtr = std::unique_ptr<const FilterNode>;

} // namespace mem
