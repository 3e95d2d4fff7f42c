#pragma once

#include "ColumnData.h"

#include <QtGlobal>
#include <vector>

namespace mem
{

// Each row's rank among a column's values in the order ColumnData::compare gives them: 0 for
// null, 1 for the least value, equal values sharing a rank. A sort by several columns then
// compares small integers rather than texts.
struct ColumnRanks
{
    std::vector<quint32> ofRow; // by row id
    quint32 highest = 0;
};

ColumnRanks rankColumn(const ColumnData &column, int rows);

} // namespace mem
