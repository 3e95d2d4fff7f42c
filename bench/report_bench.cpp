// Lays out a 20,000-row grouped revenue table (nested groups with sums computed ahead, the
// shared page frame with logo and "Página N de M") and writes it as PDF; prints the time of
// each step and the peak memory. Target: under 3 s and 300 MB in all.
//
// usage: report_bench [ROWS] [PDF_PATH]

#include "ListDataSource.h"
#include "PdfWriter.h"
#include "ReportLayout.h"
#include "ReportRenderer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace rpt;

namespace
{

// The part after the semicolon is for negative amounts, which the rows divisible by 13 have in
// ACUMULADO.
const QString amount = QStringLiteral("#,0.00;-#,0.00");
// Entry i goes with lefts[i], widths[i] and both heading lines at i, so another amount means a
// change to each of these and to the loops that stop at 3.
const QStringList amountFields{QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"),
                               QStringLiteral("ACUMULADO")};

TextStyle roman(double size = 8.0, bool bold = false, Align align = Align::Left)
{
    return TextStyle{Font{QStringLiteral("Roman 20cpi"), size, bold}, align};
}

// Rows in the table's order: 2 titles x 10 source groups x 5 earmark codes x N revenues.
ListDataSource revenues(int rowCount)
{
    ListDataSource data({"QUADRO", "TITULO", "FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO",
                         "VINCODIGONOME", "CODRE", "NOMRE", "PREV_INICIAL", "PREV_ATUAL",
                         "ACUMULADO"});
    // Rows per earmark code: 20,000 rows give 200 for each of 100 codes. Below 100 rows the floor
    // of 1 avoids a division by zero, and each row is a code of its own. Other counts can run past
    // code 99: 250 rows give 2 per code and codes 0 to 124, all from 50 on under the second title.
    const int perCode = std::max(1, rowCount / 100);
    for (int row = 0; row < rowCount; ++row) {
        // The code never falls as rows advance, so the rows of a group stay adjacent. Row 12,345
        // of 20,000 has code 61: second title, source 61 / 5 % 10 = 2 written as "03", VINCODIGO
        // "0002", and base 381 x 12.37 + 0.05 x 4 = 4,713.17.
        const int code = row / perCode;
        const int source = code / 5 % 10;
        const QString title = code < 50 ? QStringLiteral("RECEITAS VINCULADAS")
                                        : QStringLiteral("APLICAÇÕES FINANCEIRAS");
        const double base = (row % 997) * 12.37 + 0.05 * (row % 7);
        data.addRow({1, title, QStringLiteral("%1").arg(source + 1, 2, 10, QChar(u'0')),
                     QStringLiteral("GRUPO DE FONTE %1").arg(source + 1),
                     QStringLiteral("%1").arg(source + 1, 3, 10, QChar(u'0')),
                     QStringLiteral("%1").arg(code % 5 + 1, 4, 10, QChar(u'0')),
                     QStringLiteral("APLICAÇÃO %1 DA SAÚDE").arg(code + 1),
                     QStringLiteral("1718.%1.%2").arg(code % 99, 2, 10, QChar(u'0')).arg(row % 9),
                     QStringLiteral("Receita de transferência número %1").arg(row + 1), base,
                     base * 1.1, row % 13 == 0 ? -base / 3 : base * 0.8});
    }
    return data;
}

QImage logo()
{
    QImage image(240, 230, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(0, 90, 160));
    painter.drawEllipse(image.rect().adjusted(10, 10, -10, -10));
    return image;
}

// Each sum starts at 0.2 and is 3.8 high, so the band must be at least 4.0 high; the callers set
// 5.0, 4.5 and 4.2. In a group header the sums stand above the rows they add up, so their values
// are needed before those rows are printed.
void addSums(Band &band, const double lefts[3], double widths[3], bool bold)
{
    for (int i = 0; i < 3; ++i)
        band.add(sum(QRectF(lefts[i], 0.2, widths[i], 3.8), amountFields[i],
                     roman(8, bold, Align::Right), amount));
}

// The report is given the addresses of both sources, so they must outlive it and its rendering; a
// temporary will not do.
Report revenueReport(const DataSource &data, const DataSource &client)
{
    Report report;
    report.documentTitle = QStringLiteral("Receitas Vinculadas da Saúde");
    report.data = &data;

    Band &header = report.pageHeader;
    header.height = 30.0;
    header.add(picture(QRectF(18.5, 2.9, 18.0, 17.5), logo()));
    // Fields given &client read the one-row client record instead of the report's own rows; the
    // empty braces fill the format argument that comes before it.
    header.add(field(QRectF(42.1, 3.7, 180, 5.5), QStringLiteral("CLNT1"),
                     TextStyle{Font{QStringLiteral("Draft 10cpi"), 12.0, true}}, {}, &client));
    header.add(field(QRectF(42.1, 9.8, 150, 4), QStringLiteral("ENDERE"), roman(), {}, &client));
    header.add(text(QRectF(250.0, 9.8, 27.5, 4), QStringLiteral("Anexo II"),
                    TextStyle{Font{QStringLiteral("Courier New"), 8.0}, Align::Right}));
    header.add(field(QRectF(42.1, 15.6, 40, 4), QStringLiteral("CGC"), roman(), {}, &client));
    header.add(text(QRectF(83.3, 15.6, 22, 4), QStringLiteral("Saúde Exercício:"), roman()));
    header.add(field(QRectF(107.2, 15.6, 15, 4), QStringLiteral("MEXER"), roman(), {}, &client));
    header.add(text(QRectF(200.0, 15.6, 77.5, 4),
                    QStringLiteral("Período: 01/01/2024  até  31/12/2024"),
                    roman(9, false, Align::Right)));
    header.add(hline(18.8, 22.5, 251.3));
    header.add(text(QRectF(18.8, 23.5, 251.3, 5),
                    QStringLiteral("Relatório das Receitas Vinculadas da Saúde"),
                    roman(11, true, Align::Center)));
    header.add(
        text(QRectF(250.0, 23.5, 20.1, 4), QStringLiteral("R$ 1"), roman(8, false, Align::Right)));
    header.add(hline(18.8, 28.6, 251.3));

    Band &footer = report.pageFooter;
    footer.height = 10.0;
    footer.add(hline(5.3, 1.0, 273.3));
    footer.add(text(
        QRectF(5.3, 2.0, 200, 4),
        QStringLiteral("Receitas Vinculadas da Saúde  -  (Layout de acordo com Quadro 2 - AUDESP)"
                       " - Zidirivu Dozuz Versão 2020"),
        roman()));
    footer.add(
        system(QRectF(240.0, 2.0, 37.6, 4), SystemValue::PageNofM, roman(8, false, Align::Right)));

    // The sums end at 208.8, 239.2 and 269.0, each short of the next column and of the rules,
    // which end at 270.1.
    const double lefts[3] = {180.2, 210.1, 240.2};
    double widths[3] = {28.6, 29.1, 28.8};

    // Groups are added from the outermost level to the innermost, and each is completed before the
    // next addGroup, so no reference is used after another group has been added.
    Group &quadro = report.addGroup(QStringLiteral("QUADRO"));
    // QUADRO is 1 in every row, so this group spans the whole table: its header comes back through
    // reprintHeader alone, and its subtotal equals the grand total.
    quadro.startNewPage = true;
    quadro.reprintHeader = true;
    quadro.header.height = 16.0;
    quadro.header.add(text(QRectF(19.6, 1, 13, 4), QStringLiteral("Fonte"), roman(8, true)));
    quadro.header.add(text(QRectF(19.6, 4.5, 13, 4), QStringLiteral("Recurso"), roman(8, true)));
    quadro.header.add(text(QRectF(33.1, 1, 10, 4), QStringLiteral("Cód."), roman(8, true)));
    quadro.header.add(text(QRectF(33.1, 4.5, 10, 4), QStringLiteral("Aplic."), roman(8, true)));
    quadro.header.add(text(QRectF(44.5, 2.7, 100, 4),
                           QStringLiteral("Classificação Econômica da Receita"), roman(8, true)));
    const QStringList first{QStringLiteral("Previsão Inicial"),
                            QStringLiteral("Previsão Atualizada"), QStringLiteral("Arrecadação")};
    const QStringList second{QStringLiteral("do Exercício"), QStringLiteral("do Exercício"),
                             QStringLiteral("até o Período")};
    for (int i = 0; i < 3; ++i) {
        quadro.header.add(
            text(QRectF(lefts[i], 1, widths[i], 4), first[i], roman(8, true, Align::Right)));
        quadro.header.add(
            text(QRectF(lefts[i], 4.5, widths[i], 4), second[i], roman(8, true, Align::Right)));
    }
    quadro.header.add(hline(18.8, 9.0, 251.3));
    // Added empty; beforePrint finds it by this name and fills it in, so the two names must change
    // together.
    quadro.header
        .add(text(QRectF(18.8, 10.0, 251.3, 4.5), QString(), roman(9, true, Align::Center)))
        .named(QStringLiteral("ppLblTitulo"));
    quadro.header.add(hline(18.8, 14.8, 251.3));
    // Captures nothing, so it stays valid after this function's locals are gone.
    quadro.header.beforePrint = [](BandContext &band) {
        if (band.value(QStringLiteral("QUADRO")).toString() == QStringLiteral("1"))
            band.element(QStringLiteral("ppLblTitulo"))
                .setText(QStringLiteral("RECEITAS VINCULADAS"));
    };
    quadro.footer.height = 5.0;
    quadro.footer.add(
        text(QRectF(19.6, 0.2, 80, 3.8), QStringLiteral("SUBTOTAL DAS RECEITAS"), roman(8, true)));
    addSums(quadro.footer, lefts, widths, true);

    Group &title = report.addGroup(QStringLiteral("TITULO"));
    title.header.height = 4.5;
    title.header.add(field(QRectF(19.6, 0.2, 150, 3.8), QStringLiteral("TITULO"), roman(8, true)));

    Group &source = report.addGroup(QStringLiteral("FONGRUPO"));
    // At 20,000 rows a source group has 5 x 200 = 1,000 detail rows of 4.2, some 4,200 units high,
    // so it cannot fit on one page and the layout has to split it all the same.
    source.keepTogether = true;
    source.header.height = 4.5;
    source.header.add(field(QRectF(19.6, 0.2, 8, 3.8), QStringLiteral("FONGRUPO"), roman(8, true)));
    source.header.add(
        field(QRectF(28.3, 0.2, 150, 3.8), QStringLiteral("FONGRUPODESC"), roman(8, true)));
    addSums(source.header, lefts, widths, true);

    // A level without bands: it prints nothing, and the value itself appears in the header of the
    // code group below. In this data it changes together with FONGRUPO.
    report.addGroup(QStringLiteral("VINGRUPO"));

    Group &code = report.addGroup(QStringLiteral("VINCODIGO"));
    code.header.height = 4.2;
    code.header.add(field(QRectF(28.3, 0.2, 8, 3.8), QStringLiteral("VINGRUPO"), roman(8, true)));
    code.header.add(field(QRectF(36.8, 0.2, 9, 3.8), QStringLiteral("VINCODIGO"), roman(8, true)));
    code.header.add(
        field(QRectF(46.0, 0.2, 130, 3.8), QStringLiteral("VINCODIGONOME"), roman(8, true)));
    addSums(code.header, lefts, widths, true);

    Band &detail = report.detail;
    detail.height = 4.2;
    detail.add(field(QRectF(21.2, 0.2, 5.8, 3.8), QStringLiteral("FONGRUPO"), roman()));
    detail.add(field(QRectF(28.3, 0.2, 7.7, 3.8), QStringLiteral("VINGRUPO"), roman()));
    detail.add(field(QRectF(36.8, 0.2, 7.7, 3.8), QStringLiteral("VINCODIGO"), roman()));
    detail.add(field(QRectF(46.0, 0.2, 16.1, 3.8), QStringLiteral("CODRE"), roman()));
    detail.add(text(QRectF(61.9, 0.2, 1.5, 3.8), QStringLiteral("-"), roman()));
    detail.add(field(QRectF(63.5, 0.2, 116.7, 3.8), QStringLiteral("NOMRE"), roman()));
    // The detail amounts end at 210.8, 241.3 and 269.1: about 2 units right of the sums in the
    // first two columns, level with them in the third. NOMRE ends at 180.2, just before the first
    // amount.
    const double detailLefts[3] = {182.0, 212.5, 242.4};
    double detailWidths[3] = {28.8, 28.8, 26.7};
    for (int i = 0; i < 3; ++i)
        detail.add(field(QRectF(detailLefts[i], 0.2, detailWidths[i], 3.8), amountFields[i],
                         roman(8, false, Align::Right), amount));

    report.summary.height = 6.0;
    report.summary.add(hline(18.8, 0.5, 251.3));
    report.summary.add(text(QRectF(19.3, 1.2, 30, 3.8), QStringLiteral("TOTAL:"), roman(8, true)));
    // Not addSums, whose fixed top of 0.2 would put the amounts across the rule at 0.5; here they
    // start at 1.2, level with the label.
    for (int i = 0; i < 3; ++i)
        report.summary.add(sum(QRectF(lefts[i], 1.2, widths[i], 3.8), amountFields[i],
                               roman(8, true, Align::Right), amount));
    return report;
}

long peakMegabytes()
{
    // ru_maxrss is a high-water mark for the whole process: it never falls, and it includes Qt's
    // start-up and the table as well as the layout and the PDF.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kilobytes on Linux
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets the bench run without a display; a value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rowCount = argc > 1 ? std::atoi(argv[1]) : 20000;
    // The folder is deleted with this object, so the default PDF is gone when the run ends; give a
    // path to keep it.
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : dir.filePath(QStringLiteral("report_bench.pdf"));

    QElapsedTimer total;
    total.start();
    const ListDataSource data = revenues(rowCount);
    const ListDataSource client({"CLNT1", "ENDERE", "CGC", "MEXER"},
                                {{QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO DO EXEMPLO"),
                                  QStringLiteral("Praça da Matriz, 100 - Centro"),
                                  QStringLiteral("12.345.678/0001-90"), 2024}});
    const qint64 dataMs = total.elapsed();

    QElapsedTimer step;
    step.start();
    // Building the report definition counts as layout time. The temporary report lives until
    // render returns.
    const Document document = render(revenueReport(data, client));
    // restart() returns the time so far and starts again from zero, so the PDF time follows on
    // with no gap; total keeps running throughout.
    const qint64 layoutMs = step.restart();
    writePdf(document, path);
    const qint64 pdfMs = step.elapsed();
    const qint64 totalMs = total.elapsed();

    std::printf("rows                 %d\n", rowCount);
    std::printf("pages                %zu\n", document.pages.size());
    std::printf("data build           %lld ms\n", static_cast<long long>(dataMs));
    std::printf("layout               %lld ms\n", static_cast<long long>(layoutMs));
    std::printf("pdf write            %lld ms\n", static_cast<long long>(pdfMs));
    // The targets are only printed: a run that misses them still returns 0.
    std::printf("total                %lld ms (target < 3000)\n", static_cast<long long>(totalMs));
    std::printf("pdf size             %lld KB\n",
                static_cast<long long>(QFileInfo(path).size() / 1024));
    std::printf("peak memory (maxrss) %ld MB (target < 300)\n", peakMegabytes());
    return 0;
}
