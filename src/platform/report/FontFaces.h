#pragma once

#include "ReportStyle.h"

#include <QString>

namespace rpt
{

// The installed face that stands in for a face named by a layout. Windows and printer faces
// map to metric-compatible or close faces shipped with the system:
//   Arial, Helvetica -> Liberation Sans; Times New Roman -> Liberation Serif;
//   Courier New, Courier -> Liberation Mono; MS Sans Serif, Tahoma, Verdana -> DejaVu Sans;
//   dot-matrix "Roman Ncpi" -> Liberation Serif, "Draft Ncpi" -> Liberation Mono (at 12 pt a
//   Liberation Mono character is exactly 1/10 inch), "Sans Serif Ncpi" -> Liberation Sans.
// Any other name is kept as given and left to the font system.
QString installedFace(const QString &layoutFace);
// The font with its face replaced by the installed one.
Font installedFont(const Font &font);

} // namespace rpt
