#pragma once

#include "ReportDocument.h"

#include <QString>

namespace rpt
{

// Writes the document as a PDF file with its own paper size. The file appears only once it is
// complete; throws ReportError when it cannot be written, leaving whatever was at `path` before.
void writePdf(const Document &document, const QString &path);

} // namespace rpt
