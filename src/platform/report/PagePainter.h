#pragma once

#include "ReportDocument.h"

class QPainter;

namespace rpt
{

// Draws a page with its top-left paper corner at the painter's origin, at `pixelsPerMm`
// device pixels per millimetre. Text is drawn as text (it stays searchable in a PDF).
void paintPage(QPainter &painter, const Page &page, double pixelsPerMm);

} // namespace rpt
