#pragma once

#include "ReportGroup.h"

#include <QSizeF>

#include <vector>

namespace rpt
{

class DataSource;

struct Margins {
    double left = 6.35;
    double top = 6.35;
    double right = 6.35;
    double bottom = 6.35;
};

// Paper and margins in millimetres; A4 landscape by default.
struct PageSetup {
    QSizeF paper{297.0, 210.0};
    Margins margins;

    double printableWidth() const { return paper.width() - margins.left - margins.right; }
};

// Printed when the data source has no rows: a page with the message centred on it, without
// the page header and footer unless `printPageFrame` is set.
struct NoDataPage {
    QString message = QStringLiteral("Nenhum registro encontrado.");
    bool printPageFrame = false;
    TextStyle style{Font{QStringLiteral("Arial"), 12.0, true}, Align::Center};
};

// A band report. Bands print in this order: page header (every page), title (first page),
// for each group the header, the inner groups or the detail rows, the footer; then the
// summary; the page footer at the bottom of every page.
struct Report {
    QString documentTitle;
    PageSetup page;
    const DataSource *data = nullptr;

    Band pageHeader;
    Band title;
    std::vector<Group> groups; // outermost first
    Band detail;
    Band summary;
    Band pageFooter;
    NoDataPage noData;

    Group &addGroup(const QString &field);
};

} // namespace rpt
