/*
 * Makes a single-line text fit its box by shrinking the font first and cutting characters last.
 */
#include "TextFit.h"

#include "TextMetrics.h"

#include <algorithm>

namespace rpt
{

void fitText(TextItem &item, bool keepWhole)
{
    if (item.wordWrap || item.text.isEmpty())
        return;
    const double available = item.rect.width();
    const double needed = textWidth(item.font, item.text);
    if (needed <= available)
        return;

    // A 10 pt text needing 50 mm in a 40 mm box becomes 7.992 pt; one needing 80 mm would get
    // 4.995 and stops at 7.5.
    const double designSize = item.font.pointSize;
    // Widths scale with the point size; the small margin absorbs rounding.
    item.font.pointSize =
        std::max(designSize * available / needed * 0.999, designSize * kMinimumShrink);
    if (keepWhole || textWidth(item.font, item.text) <= available)
        return;

    const QString ellipsis(QChar(0x2026));
    QString kept = item.text;
    // Measured with the ellipsis included; in a very narrow box the ellipsis alone remains.
    while (!kept.isEmpty() && textWidth(item.font, kept + ellipsis) > available)
        kept.chop(1);
    item.text = kept.trimmed() + ellipsis;
}

} // namespace rpt
