/*
 * Passes each document to writePdf, whose errors reach the caller of present().
 */
#include "PdfFileSink.h"

#include "PdfWriter.h"

namespace rpt
{

void PdfFileSink::present(const Document &document)
{
    writePdf(document, m_path);
}

} // namespace rpt
