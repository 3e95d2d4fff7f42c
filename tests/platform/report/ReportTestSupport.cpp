/*
 * Gives the report tests two things: helpers that read the texts of a laid-out page back, and
 * sample reports with data to lay out. The reading helpers build on `textItems`, which hands out
 * pointers into the page, so the page has to outlive what they return as items. The sample reports
 * hold a pointer to the data source they are given, so that source has to stay alive until
 * rendering is done. `earmarkedRevenueReport` starts from `simpleReport` and replaces its detail
 * band, keeping the page header and footer. Positions and sizes are in millimetres, measured from
 * the band's corner.
 */
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rpt::test
{

// Keeps the order of `page.items` and skips items of other kinds, such as lines. The pointers are
// valid only while the page exists and its item list is unchanged.
std::vector<const TextItem *> textItems(const Page &page)
{
    std::vector<const TextItem *> found;
    for (const Item &item : page.items) {
        if (const auto *text = std::get_if<TextItem>(&item))
            found.push_back(text);
    }
    return found;
}

QStringList texts(const Page &page)
{
    QStringList all;
    for (const TextItem *item : textItems(page))
        all << item->text;
    return all;
}

// Compares the whole text, so "DESPESAS" does not match a longer heading that starts with it. The
// failure recorded here is not fatal: the test goes on, and a caller that may get null should
// check it before use.
const TextItem *findText(const Page &page, const QString &text)
{
    for (const TextItem *item : textItems(page)) {
        if (item->text == text)
            return item;
    }
    ADD_FAILURE() << "text not on the page: " << text.toStdString()
                  << "\npage has: " << texts(page).join(QStringLiteral(" | ")).toStdString();
    return nullptr;
}

bool hasText(const Page &page, const QString &text)
{
    return texts(page).contains(text);
}

// The item itself is part of the result. Only the top edge decides, with a tolerance of 0.01 mm
// for rounding, so a text set slightly lower in the same band belongs to another line.
QStringList lineOf(const Page &page, const TextItem &item)
{
    std::vector<const TextItem *> line;
    for (const TextItem *other : textItems(page)) {
        if (std::abs(other->rect.top() - item.rect.top()) < 0.01)
            line.push_back(other);
    }
    // Items come in the order they were laid out, which need not be left to right, so they are
    // sorted by left edge.
    std::sort(line.begin(), line.end(),
              [](const TextItem *a, const TextItem *b) { return a->rect.left() < b->rect.left(); });
    QStringList result;
    for (const TextItem *text : line)
        result << text->text;
    return result;
}

TextStyle style(double pointSize, bool bold, Align align)
{
    TextStyle result;
    result.font = Font{QStringLiteral("Arial"), pointSize, bold};
    result.align = align;
    return result;
}

// Stores the address of `data`, not a copy, so a temporary source must not be passed if the report
// is rendered later.
Report simpleReport(const DataSource &data)
{
    Report report;
    report.documentTitle = QStringLiteral("Teste");
    report.data = &data;
    report.pageHeader.height = 20.0;
    report.pageHeader.add(text(QRectF(0, 2, 100, 5), QStringLiteral("CABEÇALHO"), style(12, true)));
    report.pageFooter.height = 10.0;
    // The rule spans the printable width: a 297 mm sheet less two margins of 6.35 mm leaves 284.3.
    // The page number box below ends at the same edge, 230 + 54.3.
    report.pageFooter.add(hline(0, 1, 284.3));
    report.pageFooter.add(
        system(QRectF(230, 2, 54.3, 4), SystemValue::PageNofM, style(8, false, Align::Right)));
    report.detail.height = 10.0;
    report.detail.add(field(QRectF(10, 1, 100, 5), QStringLiteral("NOME"), style()));
    return report;
}

namespace
{

// The part after the semicolon is for negative values, such as the -150.0 in the sample rows.
const QString amount = QStringLiteral("#,0.00;-#,0.00");
const QStringList amountFields{QStringLiteral("PREV_INICIAL"), QStringLiteral("PREV_ATUAL"),
                               QStringLiteral("ACUMULADO")};
// Left edges matching `amountFields` by index. Loops run over the field names and index this
// array, so a new field needs an entry here too. Columns are 28.6 wide, so the first ends at
// 208.8, before the second starts at 210.1.
const double amountLefts[] = {180.2, 210.1, 240.2};

} // namespace

ListDataSource earmarkedRevenues()
{
    ListDataSource data({"QUADRO", "TITULO", "FONGRUPO", "FONGRUPODESC", "VINGRUPO", "VINCODIGO",
                         "VINCODIGONOME", "CODRE", "NOMRE", "PREV_INICIAL", "PREV_ATUAL",
                         "ACUMULADO"});
    const QString linked = QStringLiteral("RECEITAS VINCULADAS");
    data.addRow({1, linked, "01", "TESOURO", "001", "0001", "SAÚDE GERAL", "1718.03.1", "SUS União",
                 1000.0, 1234.5, 600.25});
    data.addRow({1, linked, "01", "TESOURO", "001", "0001", "SAÚDE GERAL", "1718.03.2",
                 "SUS Estado", 500.0, 0.0, -150.0});
    // The null name belongs to the earmark without a name; code "0002" also starts a new innermost
    // group within the same source.
    data.addRow({1, linked, "01", "TESOURO", "001", "0002", QVariant(), "1718.10.0", "Outras", 10.1,
                 20.2, 30.3});
    data.addRow({1, linked, "02", "TRANSFERÊNCIAS", "002", "0003", "FARMÁCIA", "1728.00",
                 "Convênio", 2000.0, 2500.0, 1999.99});
    // Repeats the source and earmark codes of the row before under a new title, so only the outer
    // TITULO value tells that the inner groups start again.
    data.addRow({1, QStringLiteral("APLICAÇÕES FINANCEIRAS"), "02", "TRANSFERÊNCIAS", "002", "0003",
                 "FARMÁCIA", "1321.00", "Rendimentos", 0.0, 0.0, 12.34});
    return data;
}

namespace
{

// Adds one total per amount column at the same left edges as the detail fields, so headers,
// footers and the summary line up with the rows. The same call serves all these bands; the band it
// is added to sets which rows are summed.
void addSums(Band &band, bool bold)
{
    for (int i = 0; i < amountFields.size(); ++i)
        band.add(sum(QRectF(amountLefts[i], 0.2, 28.6, 3.8), amountFields[i],
                     style(8, bold, Align::Right), amount));
}

} // namespace

// Shaped like the earmarked-revenue report: nested groups with sums computed ahead in the
// headers, a subtotal footer, a summary and a label set by a group hook.
Report earmarkedRevenueReport(const DataSource &data)
{
    Report report = simpleReport(data);
    // The detail from `simpleReport` prints NOME, a column these rows do not have, so the band is
    // replaced rather than extended.
    report.detail = Band{};
    report.detail.height = 4.2;
    report.detail.add(field(QRectF(46.0, 0.2, 16.1, 3.8), QStringLiteral("CODRE"), style()));
    report.detail.add(field(QRectF(63.5, 0.2, 116.7, 3.8), QStringLiteral("NOMRE"), style()));
    for (int i = 0; i < amountFields.size(); ++i)
        report.detail.add(field(QRectF(amountLefts[i], 0.2, 28.6, 3.8), amountFields[i],
                                style(8, false, Align::Right), amount));

    // Groups are added from the outermost to the innermost, and each is filled in completely
    // before the next `addGroup` call, so no reference is used after a later one.
    Group &quadro = report.addGroup(QStringLiteral("QUADRO"));
    quadro.startNewPage = true;
    quadro.reprintHeader = true;
    quadro.header.height = 14.0;
    quadro.header.add(text(QRectF(44.5, 1, 100, 4),
                           QStringLiteral("Classificação Econômica da Receita"), style(8, true)));
    // Starts empty; the name is how the hook below finds this element, so both spellings have to
    // agree.
    quadro.header.add(text(QRectF(0, 8, 250, 4), QString(), style(9, true, Align::Center)))
        .named(QStringLiteral("ppLblTitulo"));
    // Runs before the header prints. The number 1 in the rows reads as "1" through `toString`,
    // which sets the title; for another value the hook leaves the text alone.
    quadro.header.beforePrint = [](BandContext &band) {
        if (band.value(QStringLiteral("QUADRO")).toString() == QStringLiteral("1"))
            band.element(QStringLiteral("ppLblTitulo"))
                .setText(QStringLiteral("RECEITAS VINCULADAS"));
    };
    quadro.footer.height = 5.0;
    quadro.footer.add(
        text(QRectF(19.6, 0.2, 80, 3.8), QStringLiteral("SUBTOTAL DAS RECEITAS"), style(8, true)));
    addSums(quadro.footer, true);

    Group &title = report.addGroup(QStringLiteral("TITULO"));
    title.header.height = 4.5;
    title.header.add(field(QRectF(19.6, 0.2, 100, 3.8), QStringLiteral("TITULO"), style(8, true)));

    Group &source = report.addGroup(QStringLiteral("FONGRUPO"));
    // Asks for a source group to stay on one page rather than be split where the page happens to
    // end.
    source.keepTogether = true;
    source.header.height = 4.5;
    source.header.add(field(QRectF(19.6, 0.2, 8, 3.8), QStringLiteral("FONGRUPO"), style(8, true)));
    source.header.add(
        field(QRectF(28.3, 0.2, 140, 3.8), QStringLiteral("FONGRUPODESC"), style(8, true)));
    addSums(source.header, true);

    // A grouping level without any content of its own; its code is printed in the VINCODIGO header
    // instead.
    report.addGroup(QStringLiteral("VINGRUPO"));

    Group &code = report.addGroup(QStringLiteral("VINCODIGO"));
    code.header.height = 4.2;
    code.header.add(field(QRectF(28.3, 0.2, 8, 3.8), QStringLiteral("VINGRUPO"), style(8, true)));
    code.header.add(field(QRectF(36.8, 0.2, 9, 3.8), QStringLiteral("VINCODIGO"), style(8, true)));
    code.header.add(
        field(QRectF(46.0, 0.2, 130, 3.8), QStringLiteral("VINCODIGONOME"), style(8, true)));
    addSums(code.header, true);

    report.summary.height = 6.0;
    report.summary.add(hline(19.3, 0.5, 250));
    report.summary.add(text(QRectF(19.3, 0.2, 30, 3.8), QStringLiteral("TOTAL:"), style(8, true)));
    addSums(report.summary, true);
    return report;
}

} // namespace rpt::test
