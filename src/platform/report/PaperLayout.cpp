/*
 * Builds the Qt page layout from the short and long side separately from the orientation.
 */
#include "PaperLayout.h"

#include <QPageSize>

#include <algorithm>

namespace rpt
{

QPageLayout paperLayout(const QSizeF &paperMm)
{
    // Sides are sorted because the orientation swaps them again: 297 x 210 becomes 210 x 297 plus
    // landscape.
    const QSizeF portrait(std::min(paperMm.width(), paperMm.height()),
                          std::max(paperMm.width(), paperMm.height()));
    const auto orientation =
        paperMm.width() > paperMm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), orientation, QMarginsF());
}

} // namespace rpt
