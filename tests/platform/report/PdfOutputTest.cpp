/*
 * Checks what becomes of a rendered document as a PDF, a printout, a PNG or painted pixels.
 * Finished PDFs are examined from outside: the programs pdftotext and pdfinfo must be installed,
 * and runTool hands their output to the checks. The failure tests give the writers targets that
 * cannot take the file, then expect a ReportError and look for leftovers in the folder. The
 * painter tests do without files and read a QImage back pixel by pixel.
 */
#include "MontagemTemporaria.h"
#include "PagePainter.h"
#include "PdfWriter.h"
#include "PngWriter.h"
#include "ReportError.h"
#include "ReportPrinting.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace rpt;
using namespace rpt::test;

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is false both when the program could not start and when 30 seconds have
    // passed. The failure is recorded without stopping the test, and the empty text returned then
    // fails the checks that look for content.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfOutput, TextStaysTextWithBrazilianFigures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("receitas.pdf"));
    const ListDataSource data = earmarkedRevenues();
    writePdf(render(earmarkedRevenueReport(data)), path);

    // The -layout option keeps the columns of a row on one output line, which the patterns below
    // depend on, and the final - sends the text to standard output instead of a file.
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("CABEÇALHO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Classificação Econômica da Receita")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 de 1")));
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("SUBTOTAL DAS RECEITAS +3\\.510,10 +3\\.754,70 +2\\.492,88"))))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("SUS Estado +500,00 +0,00 +-150,00"))));

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // Landscape A4 is 297 mm wide, which is 841.89 pt, so 84[12] accepts the value whether it is
    // cut or rounded.
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))));
}

TEST(PdfOutput, EveryPageIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("paginas.pdf"));
    ListDataSource data({QStringLiteral("NOME")});
    for (int i = 1; i <= 40; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});
    writePdf(render(simpleReport(data)), path);

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +3\\n"))))
        << info.toStdString();
    // The 40 rows fill pages of 16, 16 and 8. Extraction starts at page 3, so what is found comes
    // from the last page alone.
    const QString third = runTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QStringLiteral("3"),
                                   QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(third.contains(QStringLiteral("Linha 40")));
    EXPECT_TRUE(third.contains(QStringLiteral("Página 3 de 3")));
}

TEST(Printing, PrintsTheChosenPageRangeInLandscape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
    ListDataSource data({QStringLiteral("NOME")});
    for (int i = 1; i <= 40; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});
    // Printing into a PDF file needs no real printer. No orientation is set here, so the landscape
    // size checked below has to come from printDocument.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    printDocument(render(simpleReport(data)), printer);

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +2\\n"))))
        << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size: +84[12](\\.\\d+)? x 595"))));
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Printing a range does not renumber the pages: the first sheet that comes out is page 2 and
    // still reads 2 de 3.
    EXPECT_FALSE(text.contains(QStringLiteral("Página 1 de 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linha 40")));
}

TEST(PdfOutput, UnwritablePathIsReportedAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.pdf")));
    const ListDataSource data = earmarkedRevenues();
    const Document document = render(earmarkedRevenueReport(data));
    // A folder that does not exist, and a target that is a folder itself.
    for (const QString &path : {dir.filePath(QStringLiteral("nao/existe/relatorio.pdf")),
                                dir.filePath(QStringLiteral("pasta.pdf"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            writePdf(document, path);
            ADD_FAILURE() << "no error";
        } catch (const ReportError &error) {
            // A folder in the file's place says so; a missing folder is a failure to write.
            EXPECT_EQ(error.message(),
                      path.endsWith(QStringLiteral("pasta.pdf"))
                          ? QStringLiteral("O destino %1 já existe e é uma pasta, não um arquivo comum: escolha outro "
                                           "nome.")
                                .arg(path)
                          : QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(path));
        }
    }
    // Hidden entries are listed too, since a temporary file left behind could have a name starting
    // with a dot. The list also shows that the missing folder nao was not created on the way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("pasta.pdf")});
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("pasta.pdf"))).isEmpty());
}

TEST(PdfOutput, ReplacesAnEarlierFileWholeWithoutLeavingATemporaryOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.pdf"));
    {
        // The end of the surrounding block closes the file, which flushes its text to disk before
        // writePdf replaces it.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("versao anterior, bem mais longa do que o cabecalho de um PDF");
    }
    ListDataSource data({QStringLiteral("NOME")});
    data.addRow({QStringLiteral("Nova")});
    writePdf(render(simpleReport(data)), path);

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The earlier text does not begin with %PDF-, so this start shows that the new content is in
    // place.
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("relatorio.pdf")});
}

// A disk that fills up halfway through: the error is reported and an older file of that name is
// left as it was, not replaced by half a PDF.
TEST(PdfOutput, FullDiskIsReportedAndKeepsTheOlderFile)
{
    MontagemTemporaria disco(QStringLiteral("24k"));
    const QString path = disco.gravaArquivo(QStringLiteral("relatorio.pdf"), "%PDF anterior");
    ListDataSource data({QStringLiteral("NOME")});
    // 400 rows make 25 pages; the PDF has to outgrow the 24k of room, or the write would succeed
    // and nothing would be thrown.
    for (int i = 1; i <= 400; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});

    EXPECT_THROW(writePdf(render(simpleReport(data)), path), ReportError);
    EXPECT_EQ(disco.arquivos(), QStringList{QStringLiteral("relatorio.pdf")});
    QFile anterior(path);
    ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
    EXPECT_EQ(anterior.readAll(), QByteArray("%PDF anterior"));
}

// A picture that does not compress goes out in blocks larger than the disk's room: the short
// write that leaves is an error, for the PDF and the PNG alike, and nothing is renamed into place.
TEST(PdfOutput, AShortWriteOfALargePictureIsReportedAndLeavesNoFile)
{
    QImage ruido(600, 400, QImage::Format_RGB32);
    quint32 semente = 12345;
    for (int y = 0; y < ruido.height(); ++y)
        for (int x = 0; x < ruido.width(); ++x) {
            // A linear congruential generator on quint32, where overflow wraps by definition. The
            // fixed start value gives the same noise on every run, and the shift by 8 drops the
            // low bits, which repeat soonest in such a generator. At 600 x 400 pixels of 4 bytes
            // the image holds 960,000 bytes, against 16k of room.
            semente = semente * 1664525u + 1013904223u;
            ruido.setPixel(x, y, semente >> 8);
        }
    Document document;
    document.pages.push_back({{ImageItem{QRectF(10, 10, 150, 100), ruido}}});
    const struct {
        const char *name;
        std::function<void(const QString &)> write;
    } formats[] = {{"relatorio.pdf", [&](const QString &path) { writePdf(document, path); }},
                   {"relatorio.png", [&](const QString &path) { writePng(document, 0, path, 96.0); }}};
    for (const auto &format : formats) {
        SCOPED_TRACE(format.name);
        // Each format gets its own mount, so whatever the PDF attempt does to the room cannot
        // affect the PNG.
        MontagemTemporaria disco(QStringLiteral("16k"));
        EXPECT_THROW(format.write(disco.pasta() + format.name), ReportError);
        EXPECT_TRUE(disco.arquivos().isEmpty()) << disco.arquivos().join(' ').toStdString();
    }
}

TEST(PagePainter, DrawsItemsWhereTheirMillimetresSay)
{
    Page page;
    page.items.emplace_back(
        ShapeItem{QRectF(10, 10, 20, 5), ShapeKind::Rectangle, Qt::black, {}, 0});
    page.items.emplace_back(LineItem{QPointF(0, 50), QPointF(100, 50), 4.0, Qt::red});
    QImage image(400, 300, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without this fill the checks for white would mean
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, 2.0); // 2 px per mm
    painter.end();

    // At 2 px per mm the rectangle covers x 20 to 60 and y 20 to 30, so y = 35 is 5 px below it
    // and x = 70 is 10 px to its right.
    EXPECT_EQ(image.pixelColor(40, 25), QColor(Qt::black)); // inside the rectangle
    EXPECT_EQ(image.pixelColor(40, 35), QColor(Qt::white)); // just below it
    EXPECT_EQ(image.pixelColor(70, 25), QColor(Qt::white)); // right of it
    // The rule runs at y = 100 px and its 4 mm become 8 px, so this pixel lies on its axis, well
    // away from the edges.
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::red)); // on the rule
}

TEST(PagePainter, TextIsDrawnInsideItsBox)
{
    Page page;
    page.items.emplace_back(TextItem{QRectF(20, 20, 60, 6), QStringLiteral("TOTAL: 1.234,50"),
                                     Font{QStringLiteral("Liberation Sans"), 12.0, true}});
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, 3.0);
    painter.end();

    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grows the smallest rectangle around the dark pixels; the limit of 128 leaves out
            // pale antialiased edges.
            if (qGray(image.pixel(x, y)) < 128)
                inked |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    // This is the box of 60 x 6 mm at 20, 20, multiplied by 3 px per mm.
    EXPECT_TRUE(QRect(60, 60, 180, 18).contains(inked))
        << inked.x() << ',' << inked.y() << ' ' << inked.width() << 'x' << inked.height();
    // The box check alone would also pass for text drawn far too small. 90 px are 30 mm, so this
    // lower bound holds only if the font grows with the page scale.
    EXPECT_GT(inked.width(), 90); // about 32 mm of bold 12 pt text
}

} // namespace
