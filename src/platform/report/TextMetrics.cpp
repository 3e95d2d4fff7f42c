/*
 * Measures text with a face at one fixed unit size and scales the result to millimetres, so
 * proportions do not vary with the point size.
 */
#include "TextMetrics.h"

#include "FontFace.h"

#include <QFontMetricsF>

namespace rpt
{

double millimetresPerUnit(double pointSize)
{
    // A point is 1/72 inch, so 72 pt spans 25.4 mm, shared among the unit font's pixels.
    return pointSize * 25.4 / 72.0 / FontFace::kUnitPixelSize;
}

double textWidth(const Font &font, const QString &text)
{
    return FontFace::of(font).width(text) * millimetresPerUnit(font.pointSize);
}

double lineHeight(const Font &font)
{
    return FontFace::of(font).lineHeight() * millimetresPerUnit(font.pointSize);
}

double wrappedHeight(const Font &font, const QString &text, double width)
{
    const double scale = millimetresPerUnit(font.pointSize);
    // The width goes into unit pixels and the height comes back in millimetres; 1e9 leaves the
    // height unbounded.
    const QRectF bounds =
        QFontMetricsF(FontFace::of(font).font())
            .boundingRect(QRectF(0, 0, width / scale, 1e9), Qt::TextWordWrap, text);
    return bounds.height() * scale;
}

} // namespace rpt
