#pragma once

#include "ReportDocument.h"

#include <QString>

namespace rpt
{

// Writes one page of the document as a PNG picture on a white ground, at `dotsPerInch`. The file
// appears only once it is complete; throws ReportError when it cannot be written, leaving
// whatever was at `path` before.
void writePng(const Document &document, int page, const QString &path, double dotsPerInch = 150.0);

} // namespace rpt
