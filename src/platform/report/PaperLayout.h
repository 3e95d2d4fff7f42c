#pragma once

#include <QPageLayout>
#include <QSizeF>

namespace rpt
{

// Page layout for a paper size in millimetres (wider than high: landscape), without margins:
// the document's items are placed from the paper's corner.
QPageLayout paperLayout(const QSizeF &paperMm);

} // namespace rpt
