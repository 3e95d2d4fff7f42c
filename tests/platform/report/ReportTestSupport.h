#pragma once

#include "ListDataSource.h"
#include "ReportDocument.h"
#include "ReportLayout.h"

#include <QPointF>
#include <QStringList>

#include <ostream>

#include <vector>

// Reading laid-out pages back in tests.
namespace rpt::test
{

std::vector<const TextItem *> textItems(const Page &page);
QStringList texts(const Page &page);
// The first text item that reads exactly `text`; fails the test and returns null when absent.
const TextItem *findText(const Page &page, const QString &text);
bool hasText(const Page &page, const QString &text);
// Texts whose top lies on the same line as `item`, left to right.
QStringList lineOf(const Page &page, const TextItem &item);

TextStyle style(double pointSize = 8.0, bool bold = false, Align align = Align::Left);

// A plain report: page header "CABEÇALHO" (20 mm), footer with "Página N de M" (10 mm),
// detail rows of 10 mm printing the field "NOME". Body height is 167.3 mm: 16 rows a page.
Report simpleReport(const DataSource &data);

// Rows shaped like the earmarked-revenue result table (five rows, two titles, two source
// groups, one earmark without a name), and a layout shaped like its report: nested groups with
// sums computed ahead in the headers, a subtotal footer, a summary and a label set by a hook.
ListDataSource earmarkedRevenues();
Report earmarkedRevenueReport(const DataSource &data);

} // namespace rpt::test

// Readable values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF &point, std::ostream *os)
{
    *os << '(' << point.x() << ", " << point.y() << ')';
}
