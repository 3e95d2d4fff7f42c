/*
 * Checks how subreports placed side by side in a group header are laid out, how far they push down
 * what lies below them, and how their totals and percentages print. The fixture owns three data
 * tables and builds reports that point at them; `page` renders on its first call and keeps the
 * document for the rest of the test. A test that needs other data therefore has to change a table
 * before it first calls `page`. Expected positions are written as sums of band heights and offsets
 * in millimetres, so a changed height in the layout has to be changed in the expectations too.
 */
#include "ReportRenderer.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace rpt;
using namespace rpt::test;

// Same pattern as the amounts in the shared report helpers: the part after the semicolon is for
// negatives.
const QString amount = QStringLiteral("#,0.00;-#,0.00");
// The percent sign is only printed, with no scaling: 16.0 comes out as "16,00 %".
const QString percent = QStringLiteral("0.00 %");
// 6.35 mm of top margin plus the 20 mm page header of `simpleReport`, so 26.35.
constexpr double kBandTop = 6.35 + 20.0; // the group header opens the body

// Side-by-side blocks over their own tables above a heading that moves below them, shaped
// like the summary report of own-resource application.
class SideBySideBlocks : public testing::Test
{
protected:
    // The reports keep the addresses of these members, which is why they live in the fixture and
    // last as long as the rendered document.
    ListDataSource revenues{{QStringLiteral("GRUPO"), QStringLiteral("TITULO"),
                             QStringLiteral("VALOR1"), QStringLiteral("VALOR2")}};
    ListDataSource minimum{{QStringLiteral("GRUPO"), QStringLiteral("COLUNA1"),
                            QStringLiteral("COLUNA2"), QStringLiteral("VALOR1"),
                            QStringLiteral("VALOR2")}};
    ListDataSource expenses{{QStringLiteral("QUADRO"), QStringLiteral("GRUPO"),
                             QStringLiteral("TITULO"), QStringLiteral("PAGO"),
                             QStringLiteral("PAGO_PER")}};

    // The figures fit together: revenues add up to 3000.00 and 2512.75, and the minimum row holds
    // 15 % of each, 450.00 and 376.91 after rounding. Both expense rows share QUADRO 5, so the
    // band with the blocks prints once, while their different GRUPO values give two inner groups.
    void SetUp() override
    {
        const QString base = QStringLiteral("BASE DE CÁLCULO");
        revenues.addRow({base, QStringLiteral("Impostos"), 1000.0, 800.0});
        revenues.addRow({base, QStringLiteral("Transferências"), 2000.0, 1700.5});
        revenues.addRow({base, QStringLiteral("Outras"), 0.0, 12.25});
        minimum.addRow({QStringLiteral("APLICAÇÃO MÍNIMA"), QStringLiteral("Previsão"),
                        QStringLiteral("Arrecadação"), 450.0, 376.91});
        expenses.addRow({5, QStringLiteral("DESPESAS"),
                         QStringLiteral("DESP. TOTAL C/ REC. PRÓPRIOS"), 400.0, 16.0});
        // The null percentage covers a missing value, which has to print nothing rather than zero.
        expenses.addRow({5, QStringLiteral("DEDUÇÕES"), QStringLiteral("(-) Despesas com Pensões"),
                         10.0, QVariant()});
    }

    // With the three rows of `SetUp` this block is 12.4 + 3 * 3.4 + 7.9 = 30.5 mm tall, far more
    // than the 7.1 mm reserved for it in the parent band. It is the taller of the two blocks and
    // so sets how far the band grows.
    std::shared_ptr<Report> revenueBlock() const
    {
        auto block = std::make_shared<Report>();
        block->data = &revenues;
        Group &group = block->addGroup(QStringLiteral("GRUPO"));
        group.header.height = 12.4;
        group.header.add(field(QRectF(8.7, 0, 116.7, 4), QStringLiteral("GRUPO"),
                               style(9, true, Align::Center)));
        group.header.add(line(QRectF(7.9, 2.1, 118.0, 2.0), Edge::Bottom, 1.5));
        block->detail.height = 3.4;
        block->detail.add(field(QRectF(8.5, 0, 61.1, 3.4), QStringLiteral("TITULO"), style()));
        block->detail.add(field(QRectF(70.4, 0, 26.7, 3.4), QStringLiteral("VALOR1"),
                                style(8, false, Align::Right), amount));
        block->detail.add(field(QRectF(97.9, 0, 26.7, 3.4), QStringLiteral("VALOR2"),
                                style(8, false, Align::Right), amount));
        group.footer.height = 7.9;
        group.footer.add(text(QRectF(8.5, 1.1, 20, 4), QStringLiteral("Total"), style(8, true)));
        // Totals in the group footer cover the rows of that group; here there is a single group,
        // so they equal the totals of the whole table.
        group.footer.add(sum(QRectF(70.9, 1.1, 26.2, 4), QStringLiteral("VALOR1"),
                             style(8, true, Align::Right), amount));
        group.footer.add(sum(QRectF(98.4, 1.1, 26.2, 4), QStringLiteral("VALOR2"),
                             style(8, true, Align::Right), amount));
        return block;
    }

    // One row makes this block 5.6 + 8.5 + 4.2 = 18.3 mm tall, so it ends well above the revenue
    // block. In the detail the amount sits at 4.2, under the column caption at 0.3, so one row
    // prints as two lines of text.
    std::shared_ptr<Report> minimumBlock() const
    {
        auto block = std::make_shared<Report>();
        block->data = &minimum;
        Group &group = block->addGroup(QStringLiteral("GRUPO"));
        group.header.height = 5.6;
        group.header.add(field(QRectF(8.7, 0, 100.5, 4), QStringLiteral("GRUPO"),
                               style(9, true, Align::Center)));
        block->detail.height = 8.5;
        block->detail.add(field(QRectF(7.9, 0.3, 57.1, 3.8), QStringLiteral("COLUNA1"),
                                style(8, true, Align::Right)));
        block->detail.add(field(QRectF(8.2, 4.2, 56.9, 3.8), QStringLiteral("VALOR1"),
                                style(8, false, Align::Right), amount));
        group.footer.height = 4.2;
        group.footer.add(
            text(QRectF(7.9, 0.8, 40, 3.4), QStringLiteral("TOTAL (15%)"), style(8, true)));
        return block;
    }

    // Both blocks sit in the header of the outer group, at the same top of 1.6 and with a reserved
    // height of 7.1, so they end at 8.7 by design. The rule at 13.5 and the heading at 14.3 lie
    // below that and have to move down when a block grows.
    Report summaryReport() const
    {
        Report report = simpleReport(expenses);
        Group &quadro = report.addGroup(QStringLiteral("QUADRO"));
        quadro.header.height = 33.9;
        quadro.header.add(subReport(QRectF(0, 1.6, 139.7, 7.1), revenueBlock()));
        // Starts 5 mm after the first block ends at 139.7. Offsets inside the block count from
        // this left edge, not from the page's.
        quadro.header.add(subReport(QRectF(144.7, 1.6, 133.9, 7.1), minimumBlock()));
        quadro.header.add(hline(5.6, 13.5, 273.3));
        quadro.header.add(text(QRectF(5.6, 14.3, 273.3, 4),
                               QStringLiteral("DESPESAS COM RECURSOS DA SAÚDE"),
                               style(9, true, Align::Center)));
        Group &group = report.addGroup(QStringLiteral("GRUPO"));
        group.keepTogether = true;
        group.header.height = 6.6;
        group.header.add(field(QRectF(5.6, 0.8, 273.1, 4), QStringLiteral("GRUPO"),
                               style(9, true, Align::Center)));
        // Drops the NOME field of `simpleReport`, which is not a column of the expense table.
        report.detail = Band{};
        report.detail.height = 4.2;
        report.detail.add(field(QRectF(5.6, 0, 87, 4), QStringLiteral("TITULO"), style()));
        report.detail.add(field(QRectF(232.0, 0, 30.4, 4), QStringLiteral("PAGO"),
                                style(8, false, Align::Center), amount));
        report.detail.add(field(QRectF(263.0, 0, 14.3, 4), QStringLiteral("PAGO_PER"),
                                style(8, false, Align::Right), percent));
        return report;
    }

    Document document = Document{};
    // Rendering waits until the first call so that a test can still change the tables; later
    // changes have no effect, as the stored document is returned. The reference, and the item
    // pointers found through it, stay valid for the whole test.
    const Page &page()
    {
        if (document.pages.empty())
            document = render(summaryReport());
        return document.pages.at(0);
    }
};

TEST_F(SideBySideBlocks, BlocksStartSideBySideAtTheirOwnLeftEdges)
{
    const TextItem *revenueTitle = findText(page(), QStringLiteral("BASE DE CÁLCULO"));
    const TextItem *minimumTitle = findText(page(), QStringLiteral("APLICAÇÃO MÍNIMA"));
    ASSERT_TRUE(revenueTitle && minimumTitle);
    EXPECT_DOUBLE_EQ(revenueTitle->rect.top(), kBandTop + 1.6);
    EXPECT_DOUBLE_EQ(minimumTitle->rect.top(), kBandTop + 1.6);
    EXPECT_DOUBLE_EQ(revenueTitle->rect.left(), 6.35 + 8.7);
    // Page margin, position of the block in the band and offset in the block add up: 6.35 + 144.7
    // + 8.7 = 159.75.
    EXPECT_DOUBLE_EQ(minimumTitle->rect.left(), 6.35 + 144.7 + 8.7);
    // The amount of the only row: block top 1.6, group header 5.6, then 4.2 into the detail band,
    // which is 37.75 from the top of the page.
    EXPECT_DOUBLE_EQ(findText(page(), QStringLiteral("450,00"))->rect.top(),
                     kBandTop + 1.6 + 5.6 + 4.2);
    EXPECT_DOUBLE_EQ(findText(page(), QStringLiteral("TOTAL (15%)"))->rect.top(),
                     kBandTop + 1.6 + 5.6 + 8.5 + 0.8);
}

TEST_F(SideBySideBlocks, BlockRowsAndTotalsFollowEachOther)
{
    // The second row starts one row height of 3.4 after the group header, at 43.75.
    EXPECT_DOUBLE_EQ(findText(page(), QStringLiteral("Transferências"))->rect.top(),
                     kBandTop + 1.6 + 12.4 + 3.4);
    const TextItem *total = findText(page(), QStringLiteral("Total"));
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->rect.top(), kBandTop + 1.6 + 12.4 + 3 * 3.4 + 1.1);
    // The totals share the label's top offset of 1.1, so they are read as one line: 1000 + 2000 +
    // 0 and 800 + 1700.5 + 12.25.
    EXPECT_EQ(lineOf(page(), *total), (QStringList{"Total", "3.000,00", "2.512,75"}));
}

TEST_F(SideBySideBlocks, HeadingBelowMovesDownByTheGrowthOfTheTallerBlock)
{
    // Only the taller block counts, not the sum of both: 30.5 less the reserved 7.1 gives a growth
    // of 23.4, which puts the heading at 64.05 instead of 40.65.
    const double revenueHeight = 12.4 + 3 * 3.4 + 7.9; // taller than the minimum block
    const double growth = revenueHeight - 7.1;
    const TextItem *heading = findText(page(), QStringLiteral("DESPESAS COM RECURSOS DA SAÚDE"));
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->rect.top(), kBandTop + 14.3 + growth, 1e-9);
    // The whole band grows by the same amount, so the next group's header moves as well: 26.35 +
    // 33.9 + 23.4 + 0.8 = 84.45. The tolerance allows for the additions being made in another
    // order in the layout.
    EXPECT_NEAR(findText(page(), QStringLiteral("DESPESAS"))->rect.top(),
                kBandTop + 33.9 + growth + 0.8, 1e-9);
}

TEST_F(SideBySideBlocks, PercentagesPrintWithTheirSignAndMissingOnesPrintNothing)
{
    const TextItem *row = findText(page(), QStringLiteral("DESP. TOTAL C/ REC. PRÓPRIOS"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(lineOf(page(), *row),
              (QStringList{"DESP. TOTAL C/ REC. PRÓPRIOS", "400,00", "16,00 %"}));
    const TextItem *deduction = findText(page(), QStringLiteral("(-) Despesas com Pensões"));
    ASSERT_NE(deduction, nullptr);
    // Two texts instead of three: the null percentage leaves no item on the line, not even an
    // empty one or a lone sign.
    EXPECT_EQ(lineOf(page(), *deduction), (QStringList{"(-) Despesas com Pensões", "10,00"}));
}

TEST_F(SideBySideBlocks, EmptyBlockPrintsNothing)
{
    // Replaced before the first `page` call, with the same columns but no rows. The fixed text
    // "TOTAL (15%)" is a good probe, as it needs no data and would appear if the group footer
    // printed at all.
    minimum = ListDataSource({QStringLiteral("GRUPO"), QStringLiteral("COLUNA1"),
                              QStringLiteral("COLUNA2"), QStringLiteral("VALOR1"),
                              QStringLiteral("VALOR2")});
    EXPECT_FALSE(hasText(page(), QStringLiteral("TOTAL (15%)")));
    EXPECT_TRUE(hasText(page(), QStringLiteral("BASE DE CÁLCULO")));
}

} // namespace
