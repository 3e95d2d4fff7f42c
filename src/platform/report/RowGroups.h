#pragma once

#include <QString>

#include <vector>

namespace rpt
{

class DataSource;

// Rows [first, end) of a data source.
struct RowRange {
    int first = 0;
    int end = 0;
};

// Consecutive runs of rows within `range` that hold equal values of `field`.
std::vector<RowRange> splitRuns(const DataSource &data, const QString &field, RowRange range);

// Sum of a numeric field over the rows; nulls add nothing. Throws ReportError when a value is
// not a number.
double sumOf(const DataSource &data, const QString &field, RowRange range);

} // namespace rpt
