#pragma once

#include "ReportDocument.h"

#include <QString>

namespace rpt
{

// Writes the document as a PDF file with its own paper size. Throws ReportError when the file
// cannot be written.
void writePdf(const Document &document, const QString &path);

} // namespace rpt
