#pragma once

#include "ReportDocument.h"

#include <QString>

namespace rpt
{

// Writes the document as a PDF file with its own paper size. Throws ReportError when the file
// cannot be written completely; the target is then left as it was.
void writePdf(const Document &document, const QString &path);

} // namespace rpt
