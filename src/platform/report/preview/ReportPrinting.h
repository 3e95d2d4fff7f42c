#pragma once

#include "ReportDocument.h"

class QPrinter;

namespace rpt
{

// Prints the document on the printer's paper in the document's orientation, honouring a page
// range chosen in the print dialog. Throws ReportError when the printer cannot start or
// does not take every page.
void printDocument(const Document &document, QPrinter &printer);

} // namespace rpt
