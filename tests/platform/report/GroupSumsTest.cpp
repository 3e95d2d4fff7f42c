/*
 * Checks that column sums, group breaks and beforePrint hooks come out right on the rendered page.
 * The fixture renders the earmarked revenue report and offers lookups by printed text, so its
 * tests compare whole lines and their vertical order instead of calling the summing code. The
 * free-standing tests build their own reports, either to provoke a ReportError or to see how a
 * hook's changes carry from row to row. The refusals are expected from render, not from the calls
 * that build the report.
 */
#include "ReportError.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace rpt;
using namespace rpt::test;

const QString amount = QStringLiteral("#,0.00;-#,0.00");

// Members are initialised in the order they are declared, so data has to stand before document,
// which is rendered from it. GoogleTest makes a new fixture for each test, so no test works on
// another's page.
class EarmarkedRevenueLayout : public testing::Test
{
protected:
    ListDataSource data = earmarkedRevenues();
    Document document = render(earmarkedRevenueReport(data));
    const Page &page() const { return document.pages.at(0); }
    QStringList lineWith(const QString &text) const
    {
        const TextItem *item = findText(page(), text);
        return item ? lineOf(page(), *item) : QStringList();
    }
    double topOf(const QString &text) const
    {
        const TextItem *item = findText(page(), text);
        return item ? item->rect.top() : -1.0;
    }
};

TEST_F(EarmarkedRevenueLayout, GroupHeadersShowTheSumsOfTheRowsBelowThem)
{
    ASSERT_EQ(document.pages.size(), 1u);
    // The header prints above its rows yet already holds their total: 1.510,10 is the 1.500,00 of
    // 0001 plus the 10,10 of 0002, and 480,55 is 450,25 plus 30,30.
    EXPECT_EQ(lineWith(QStringLiteral("TESOURO")),
              (QStringList{"01", "TESOURO", "1.510,10", "1.254,70", "480,55"}));
    EXPECT_EQ(lineWith(QStringLiteral("SAÚDE GERAL")),
              (QStringList{"001", "0001", "SAÚDE GERAL", "1.500,00", "1.234,50", "450,25"}));
    // A missing earmark name prints nothing; codes and sums still print.
    EXPECT_EQ(lineWith(QStringLiteral("0002")),
              (QStringList{"001", "0002", "10,10", "20,20", "30,30"}));
    EXPECT_LT(topOf(QStringLiteral("TESOURO")), topOf(QStringLiteral("SAÚDE GERAL")));
    EXPECT_LT(topOf(QStringLiteral("SAÚDE GERAL")), topOf(QStringLiteral("SUS União")));
    EXPECT_LT(topOf(QStringLiteral("SUS Estado")), topOf(QStringLiteral("0002")));
}

TEST_F(EarmarkedRevenueLayout, AnOuterBreakEndsTheInnerGroups)
{
    // Source group 02 spans both titles, so it is printed twice with the sums of each part.
    std::vector<QStringList> sourceLines;
    // findText yields a single item, so both printings of the group are gathered by walking the
    // page's texts; the order of that walk decides which line is sourceLines[0].
    for (const TextItem *item : textItems(page())) {
        if (item->text == QStringLiteral("TRANSFERÊNCIAS"))
            sourceLines.push_back(lineOf(page(), *item));
    }
    ASSERT_EQ(sourceLines.size(), 2u);
    EXPECT_EQ(sourceLines[0],
              (QStringList{"02", "TRANSFERÊNCIAS", "2.000,00", "2.500,00", "1.999,99"}));
    EXPECT_EQ(sourceLines[1], (QStringList{"02", "TRANSFERÊNCIAS", "0,00", "0,00", "12,34"}));
}

TEST_F(EarmarkedRevenueLayout, FooterAndSummaryTotalTheirRows)
{
    // The totals add the three source group lines: 480,55 + 1.999,99 + 12,34 = 2.492,88. Both
    // bands cover the same rows, so they print the same figures.
    EXPECT_EQ(lineWith(QStringLiteral("SUBTOTAL DAS RECEITAS")),
              (QStringList{"SUBTOTAL DAS RECEITAS", "3.510,10", "3.754,70", "2.492,88"}));
    EXPECT_EQ(lineWith(QStringLiteral("TOTAL:")),
              (QStringList{"TOTAL:", "3.510,10", "3.754,70", "2.492,88"}));
    EXPECT_LT(topOf(QStringLiteral("Rendimentos")), topOf(QStringLiteral("SUBTOTAL DAS RECEITAS")));
    EXPECT_LT(topOf(QStringLiteral("SUBTOTAL DAS RECEITAS")), topOf(QStringLiteral("TOTAL:")));
}

TEST_F(EarmarkedRevenueLayout, DetailAmountsAreRightAlignedAndHeadersBold)
{
    const TextItem *negative = findText(page(), QStringLiteral("-150,00"));
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->align, Align::Right);
    EXPECT_FALSE(negative->font.bold);
    // Left margin plus the field's offset plus its width, which puts the right edge at 275.15 mm.
    EXPECT_DOUBLE_EQ(negative->rect.right(), 6.35 + 240.2 + 28.6);
    EXPECT_EQ(negative->font.family, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(findText(page(), QStringLiteral("1.510,10"))->font.bold);
}

TEST_F(EarmarkedRevenueLayout, GroupHookSetsTheSectionLabel)
{
    const TextItem *label = findText(page(), QStringLiteral("RECEITAS VINCULADAS"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.pointSize, 9.0);
    EXPECT_LT(label->rect.top(), topOf(QStringLiteral("TESOURO")));
}

TEST(GroupSums, SumOfATextFieldIsRefused)
{
    const ListDataSource data = earmarkedRevenues();
    Report report = earmarkedRevenueReport(data);
    report.summary.add(sum(QRectF(0, 0, 10, 4), QStringLiteral("NOMRE")));
    EXPECT_THROW(render(report), ReportError);
}

TEST(GroupSums, SumOutsideAGroupOrSummaryIsRefused)
{
    const ListDataSource data = earmarkedRevenues();
    Report report = earmarkedRevenueReport(data);
    // A sum, which the report accepts in its summary, is refused in the detail band, where a
    // single row is printed and there is no set of rows to total.
    report.detail.add(sum(QRectF(0, 0, 10, 4), QStringLiteral("ACUMULADO")));
    EXPECT_THROW(render(report), ReportError);
}

TEST(DetailHooks, HookBoldsHeadingRows)
{
    ListDataSource data({QStringLiteral("TITULO"), QStringLiteral("VALOR")});
    data.addRow({QStringLiteral("RECEITAS DE IMPOSTOS"), QVariant()});
    data.addRow({QStringLiteral("           IPTU"), 120.0});
    data.addRow({QStringLiteral("       SUBTOTAL"), 0.0});
    Report report = simpleReport(data);
    report.detail = Band{};
    report.detail.height = 4.0;
    report.detail.add(field(QRectF(0, 0, 130, 4), QStringLiteral("TITULO"), style()));
    report.detail.add(field(QRectF(140, 0, 30, 4), QStringLiteral("VALOR"),
                            style(8, false, Align::Right), amount));
    report.detail.beforePrint = [](BandContext &row) {
        // A row counts as a heading when its first ten characters hold anything but blanks. IPTU
        // is indented past them and stays normal, while the indent of SUBTOTAL is shorter, so
        // left(10) still catches the start of the word.
        const bool heading =
            !row.value(QStringLiteral("TITULO")).toString().left(10).trimmed().isEmpty();
        // Bold is assigned for both outcomes, so a plain row after a heading cannot keep the
        // heading's bold. The amount follows its title: 0,00 is bold and 120,00 is not.
        for (Element &element : row.band().elements)
            element.style.font.bold = heading;
    };

    const Document document = render(report);
    const Page &page = document.pages[0];

    EXPECT_TRUE(findText(page, QStringLiteral("RECEITAS DE IMPOSTOS"))->font.bold);
    EXPECT_FALSE(findText(page, QStringLiteral("           IPTU"))->font.bold);
    EXPECT_FALSE(findText(page, QStringLiteral("120,00"))->font.bold);
    EXPECT_TRUE(findText(page, QStringLiteral("       SUBTOTAL"))->font.bold);
    EXPECT_TRUE(findText(page, QStringLiteral("0,00"))->font.bold);
}

std::vector<double> shadingTops(const Page &page)
{
    std::vector<double> tops;
    for (const Item &item : page.items) {
        if (const auto *shape = std::get_if<ShapeItem>(&item))
            tops.push_back(shape->rect.top());
    }
    return tops;
}

TEST(DetailHooks, ShadingFlipsEveryRowAndEachRunStartsAfresh)
{
    ListDataSource data({QStringLiteral("NOME")});
    for (int i = 1; i <= 5; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});
    Report report = simpleReport(data);
    report.detail.elements.insert(
        report.detail.elements.begin(),
        shape(QRectF(0, 0, 273.3, 4.0), QColor(233, 233, 233)).named(QStringLiteral("ppShape2")));
    report.detail.beforePrint = [](BandContext &row) {
        Element &shading = row.element(QStringLiteral("ppShape2"));
        // The flip builds on the state left by the row before: hidden, shown, hidden, shown,
        // hidden over the five rows. That puts the shading on rows 2 and 4, at 36.35 and 56.35 mm.
        shading.visible = !shading.visible;
    };

    const Document first = render(report);
    const Document second = render(report);

    const double rowTwo = 6.35 + 20.0 + 10.0;
    EXPECT_EQ(shadingTops(first.pages[0]), (std::vector<double>{rowTwo, rowTwo + 20.0}));
    // Five flips end on hidden. If that state leaked into the next run, the second document would
    // shade rows 1, 3 and 5, so this check needs an odd number of rows.
    EXPECT_EQ(shadingTops(second.pages[0]), shadingTops(first.pages[0]));
    EXPECT_TRUE(report.detail.element(QStringLiteral("ppShape2")).visible);
}

TEST(DetailHooks, UnknownElementNameIsReported)
{
    ListDataSource data({QStringLiteral("NOME")}, {{QStringLiteral("x")}});
    Report report = simpleReport(data);
    report.detail.beforePrint = [](BandContext &row) { row.element(QStringLiteral("naoExiste")); };
    EXPECT_THROW(render(report), ReportError);
}

} // namespace
