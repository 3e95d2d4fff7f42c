/*
 * Walks a range of rows to cut it into groups or to add up a field. Both read the source row by
 * row in order, and neither sorts.
 */
#include "RowGroups.h"

#include "DataSource.h"
#include "Dinheiro.h"
#include "DisplayFormat.h"
#include "ReportError.h"

namespace rpt
{

std::vector<RowRange> splitRuns(const DataSource &data, const QString &field, RowRange range)
{
    std::vector<RowRange> runs;
    int start = range.first;
    while (start < range.end) {
        // Later rows are compared with the first of the run. Values A, A, B, A over [0, 4) give
        // [0, 2), [2, 3) and [3, 4): equal values that are not adjacent stay apart.
        const QVariant key = data.value(start, field);
        int next = start + 1;
        while (next < range.end && data.value(next, field) == key)
            ++next;
        runs.push_back({start, next});
        start = next;
    }
    return runs;
}

QVariant sumOf(const DataSource &data, const QString &field, RowRange range)
{
    // An empty range, or one holding nothing but nulls, returns this starting total.
    Dinheiro total;
    for (int row = range.first; row < range.end; ++row) {
        const QVariant value = data.value(row, field);
        if (isNullValue(value))
            continue;
        const auto amount = Dinheiro::deNumero(value);
        if (amount)
            total += *amount;
        else
            throw ReportError(QStringLiteral("O campo \"%1\" não é um valor e não pode ser somado "
                                             "(valor \"%2\").")
                                  .arg(field, value.toString()));
    }
    return QVariant::fromValue(total);
}

} // namespace rpt
