/*
 * Draws a document's pages on a printer, one sheet each, within the page range the printer
 * carries. The printer is set up before the painter begins, and a refusal at the start, between
 * pages or at the end becomes a ReportError.
 */
#include "ReportPrinting.h"

#include "HeapPad.h"
#include "PagePainter.h"
#include "PaperLayout.h"
#include "ReportError.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace rpt
{

void printDocument(const Document &document, QPrinter &printer)
{
    // Puts the origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    printer.setPageLayout(paperLayout(document.paper));
    if (!document.title.isEmpty())
        printer.setDocName(document.title);

    const int pageCount = int(document.pages.size());
    int first = 1;
    int last = pageCount;
    // With 10 pages, a range of 3 to 20 prints 3 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }

    keepHeapPad();
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível iniciar a impressão."));
    const ReportError unfinished(QStringLiteral("A impressão não pôde ser concluída."));
    // Dots per inch to dots per millimetre: 600 gives about 23.6.
    const double pixelsPerMm = printer.resolution() / 25.4;
    for (int page = first; page <= last; ++page) {
        // Beginning the painter already opened the first page.
        if (page > first && !printer.newPage()) {
            painter.end();
            throw unfinished;
        }
        paintPage(painter, document.pages[std::size_t(page - 1)], pixelsPerMm);
    }
    if (!painter.end())
        throw unfinished;
}

} // namespace rpt
