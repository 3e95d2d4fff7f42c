#pragma once

#include "ReportStyle.h"

#include <QFont>

namespace rpt {

// Text is measured and drawn with the same outline font at a fixed large pixel size, without
// hinting, and scaled to its point size: widths are then exact and the same on screen, PDF
// and printer. Needs a QGuiApplication (throws ReportError without one).

constexpr int kUnitPixelSize = 1000;

// `font.family` must be an installed face (see installedFace).
QFont unitFont(const Font &font);
// Millimetres per unit-font pixel at the font's point size.
double millimetresPerUnit(double pointSize);

double textWidth(const Font &font, const QString &text);
double lineHeight(const Font &font);
// Height of the text wrapped at `width`.
double wrappedHeight(const Font &font, const QString &text, double width);

} // namespace rpt
