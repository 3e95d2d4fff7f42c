/*
 * Paints one page into an in-memory picture sized from the paper and the resolution, then saves it
 * through a temporary file. One prepared error serves each failure, so a caller sees the same
 * message whether the page number, the image allocation or the disk was at fault.
 */
#include "PngWriter.h"

#include "PagePainter.h"
#include "ReportError.h"
#include "WholeSaveFile.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace rpt
{

void writePng(const Document &document, int page, const QString &path, double dotsPerInch)
{
    const ReportError failure(QStringLiteral("Não foi possível gravar o arquivo PNG \"%1\".")
                                  .arg(QDir::toNativeSeparators(path)));
    if (page < 0 || page >= int(document.pages.size()))
        throw failure;
    // At 150 dots per inch this is about 5.906, so A4 landscape, 297 by 210 mm, becomes 1754 by
    // 1240 pixels.
    const double pixelsPerMm = dotsPerInch / 25.4;
    QImage image(int(std::lround(document.paper.width() * pixelsPerMm)),
                 int(std::lround(document.paper.height() * pixelsPerMm)), QImage::Format_RGB32);
    if (image.isNull())
        throw failure;
    image.setDotsPerMeterX(int(std::lround(pixelsPerMm * 1000.0)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, document.pages[std::size_t(page)], pixelsPerMm);
    // Painting must be finished before the image is saved.
    painter.end();
    // Written beside the target and renamed over it only when complete, as the PDF.
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commitWhole())
        throw failure;
}

} // namespace rpt
