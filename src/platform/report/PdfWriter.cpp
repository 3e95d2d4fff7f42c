#include "PdfWriter.h"

#include "HeapPad.h"
#include "PagePainter.h"
#include "PaperLayout.h"
#include "ReportError.h"
#include "WholeSaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>

namespace rpt
{

void writePdf(const Document &document, const QString &path)
{
    const ReportError failure(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".")
                                  .arg(QDir::toNativeSeparators(path)));
    // Written beside the target and renamed over it only when complete: a failed write leaves
    // no half-written file and keeps an earlier one as it was.
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failure;
    QPdfWriter writer(&file);
    writer.setPageLayout(paperLayout(document.paper));
    writer.setTitle(document.title);
    writer.setCreator(QCoreApplication::applicationName());
    keepHeapPad();
    QPainter painter;
    if (!painter.begin(&writer))
        throw failure;
    const double pixelsPerMm = writer.resolution() / 25.4;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0 && !writer.newPage()) {
            painter.end();
            throw failure;
        }
        paintPage(painter, document.pages[i], pixelsPerMm);
    }
    if (!painter.end() || !file.commitWhole())
        throw failure;
}

} // namespace rpt
