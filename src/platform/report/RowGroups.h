#pragma once

#include <QString>
#include <QVariant>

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

// Exact sum (a Dinheiro) of an amount field over the rows; nulls add nothing. Throws ReportError
// when a value is not an amount (see Dinheiro::deNumero), ErroDinheiro past its range.
QVariant sumOf(const DataSource &data, const QString &field, RowRange range);

} // namespace rpt
