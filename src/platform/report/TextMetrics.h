#pragma once

#include "ReportStyle.h"

#include <QString>

namespace rpt
{

// Sizes of text in millimetres, from the faces of FontFace scaled to the font's point size;
// the same on screen, PDF and printer. `font.family` must be an installed face.

// Millimetres per unit-font pixel at the font's point size.
double millimetresPerUnit(double pointSize);

double textWidth(const Font &font, const QString &text);
double lineHeight(const Font &font);
// Height of the text wrapped at `width`.
double wrappedHeight(const Font &font, const QString &text, double width);

} // namespace rpt
