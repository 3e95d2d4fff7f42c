#pragma once

#include "ReportDocument.h"

#include <QDateTime>

namespace rpt
{

struct Report;

struct RenderOptions {
    QDateTime printedAt = QDateTime::currentDateTime(); // for the date/time system values
};

// Lays the report out into pages. The layout is not changed: band hooks work on a copy made
// for this run. Needs a QGuiApplication (text is measured); throws ReportError on a layout
// fault or a data source failure.
Document render(const Report &report, const RenderOptions &options = {});

} // namespace rpt
