/*
 * Checks where the renderer breaks pages, by rendering small reports and asking on which page and
 * at what height a text lands. The expected results rest on one sum: 167.3 mm lie between page
 * header and footer and a detail row takes 10 mm, so a page without group bands holds 16 rows.
 * Builders produce rows with predictable names, and a helper adds a group with a header, on which
 * a test sets a flag such as startNewPage or keepTogether before rendering. The last tests cover a
 * report with no rows.
 */
#include "ReportRenderer.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace rpt;
using namespace rpt::test;

// In millimetres on a sheet 210 high with margins of 6.35, the body runs from 26.35 to 193.65.
// Other heights for the page header or footer in simpleReport would move both constants and the
// row counts worked out from them.
constexpr double kBodyTop = 6.35 + 20.0; // below the page header
constexpr double kFooterTop = 210.0 - 6.35 - 10.0;

// A count of 0 gives a source that has its columns but no rows, which is how the blank page test
// gets its empty report.
ListDataSource names(int count, const QString &groupOf = {})
{
    ListDataSource data({QStringLiteral("GRUPO"), QStringLiteral("NOME")});
    for (int i = 1; i <= count; ++i) {
        const QString group = groupOf.isEmpty() ? QStringLiteral("A") : groupOf;
        data.addRow({group, QStringLiteral("Linha %1").arg(i)});
    }
    return data;
}

// Rows of groups with the given sizes: "G1" rows, then "G2" rows, ...
ListDataSource groupedNames(std::initializer_list<int> sizes)
{
    ListDataSource data({QStringLiteral("GRUPO"), QStringLiteral("NOME")});
    int group = 0;
    for (int size : sizes) {
        ++group;
        for (int i = 1; i <= size; ++i)
            data.addRow({QStringLiteral("G%1").arg(group),
                         QStringLiteral("G%1 linha %2").arg(group).arg(i)});
    }
    return data;
}

// The reference leads to the group held by report, so flags set through it count for the next
// render. The header is as high as a row, and its text sits 1 mm down, hence the + 1 in the
// position checks.
Group &groupWithHeader(Report &report)
{
    Group &group = report.addGroup(QStringLiteral("GRUPO"));
    group.header.height = 10.0;
    group.header.add(field(QRectF(0, 1, 60, 5), QStringLiteral("GRUPO"), style(8, true)));
    return group;
}

// Gives the 1-based number of the first page with the text, or 0 when no page has it, so a
// reprinted header counts for its earliest page. The match is on a whole text: the reprint test
// relies on G1 not being found in G1 linha 16.
int pageOf(const Document &document, const QString &text)
{
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (hasText(document.pages[i], text))
            return int(i) + 1;
    }
    return 0;
}

TEST(Pagination, EveryPageHasHeaderAndPageNofMFooter)
{
    const ListDataSource data = names(40);
    const Document document = render(simpleReport(data));

    ASSERT_EQ(document.pages.size(), 3u); // 16 rows a page
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        const Page &page = document.pages[i];
        const TextItem *header = findText(page, QStringLiteral("CABEÇALHO"));
        ASSERT_NE(header, nullptr);
        EXPECT_DOUBLE_EQ(header->rect.top(), 6.35 + 2);
        EXPECT_DOUBLE_EQ(header->rect.left(), 6.35);
        const TextItem *footer = findText(page, QStringLiteral("Página %1 de 3").arg(i + 1));
        ASSERT_NE(footer, nullptr);
        EXPECT_DOUBLE_EQ(footer->rect.top(), kFooterTop + 2);
        EXPECT_EQ(footer->align, Align::Right);
    }
    const TextItem *first = findText(document.pages[1], QStringLiteral("Linha 17"));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->rect.top(), kBodyTop + 1);
    const TextItem *last = findText(document.pages[0], QStringLiteral("Linha 16"));
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->rect.top() + 9.0, kFooterTop); // its 10 mm band ends above the footer
}

TEST(Pagination, SystemValuesAreFilledAfterCounting)
{
    const ListDataSource data = names(20);
    Report report = simpleReport(data);
    report.pageFooter.add(system(QRectF(0, 2, 20, 4), SystemValue::PageNumber, style()));
    report.pageFooter.add(system(QRectF(30, 2, 20, 4), SystemValue::PageCount, style()));
    report.pageFooter.add(system(QRectF(60, 2, 40, 4), SystemValue::PrintDateTime, style()));
    RenderOptions options;
    options.printedAt = QDateTime(QDate(2024, 4, 30), QTime(14, 5, 9));

    const Document document = render(report, options);

    ASSERT_EQ(document.pages.size(), 2u);
    // The line reads from left to right: the three added fields at 0, 30 and 60 mm, then the
    // right-aligned page text of simpleReport.
    EXPECT_EQ(
        lineOf(document.pages[1], *findText(document.pages[1], QStringLiteral("Página 2 de 2"))),
        (QStringList{QStringLiteral("2"), QStringLiteral("2"),
                     QStringLiteral("30/04/2024 14:05:09"), QStringLiteral("Página 2 de 2")}));
    EXPECT_TRUE(hasText(document.pages[0], QStringLiteral("1")));
}

TEST(Pagination, GroupStartingANewPage)
{
    // With their headers the groups take 40, 30 and 50 mm, 120 mm together, and would fit on one
    // page, so the breaks come from startNewPage alone.
    const ListDataSource data = groupedNames({3, 2, 4});
    Report report = simpleReport(data);
    groupWithHeader(report).startNewPage = true;

    const Document document = render(report);

    ASSERT_EQ(document.pages.size(), 3u);
    EXPECT_EQ(pageOf(document, QStringLiteral("G1")), 1); // no blank page before the first
    EXPECT_EQ(pageOf(document, QStringLiteral("G2")), 2);
    EXPECT_EQ(pageOf(document, QStringLiteral("G2 linha 2")), 2);
    EXPECT_EQ(pageOf(document, QStringLiteral("G3 linha 4")), 3);
    EXPECT_DOUBLE_EQ(findText(document.pages[1], QStringLiteral("G2"))->rect.top(), kBodyTop + 1);
}

struct KeepTogetherCase {
    bool keepTogether;
    int pageOfSecondGroup;
    int pages;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// its type; without it a failing case would be shown as raw bytes.
void PrintTo(const KeepTogetherCase &c, std::ostream *os)
{
    *os << (c.keepTogether ? "kept together" : "free");
}

class KeepTogetherTest : public testing::TestWithParam<KeepTogetherCase>
{
};

// The first group takes 130 of 167.3 mm; the second needs 60 mm.
TEST_P(KeepTogetherTest, SecondGroupMovesOnlyWhenKeptTogether)
{
    // Page 1 has 37.3 mm left after the first group. Left free, G2 puts its header and two rows
    // there and three rows on page 2; kept together, it moves whole. Both cases end in two pages,
    // so pageOfSecondGroup is what tells them apart.
    const ListDataSource data = groupedNames({12, 5});
    Report report = simpleReport(data);
    groupWithHeader(report).keepTogether = GetParam().keepTogether;

    const Document document = render(report);

    EXPECT_EQ(int(document.pages.size()), GetParam().pages);
    EXPECT_EQ(pageOf(document, QStringLiteral("G2")), GetParam().pageOfSecondGroup);
    EXPECT_EQ(pageOf(document, QStringLiteral("G2 linha 5")), 2);
}

INSTANTIATE_TEST_SUITE_P(Groups, KeepTogetherTest,
                         testing::Values(KeepTogetherCase{true, 2, 2},
                                         KeepTogetherCase{false, 1, 2}));

TEST(Pagination, KeptGroupTallerThanAPageFlowsFromWhereItIs)
{
    // The second group takes 310 mm with its header, more than a page body holds, so moving it
    // would not keep it whole. It starts right below the 40 mm of G1.
    const ListDataSource data = groupedNames({3, 30});
    Report report = simpleReport(data);
    groupWithHeader(report).keepTogether = true;

    const Document document = render(report);

    EXPECT_EQ(pageOf(document, QStringLiteral("G2")), 1);
    EXPECT_EQ(pageOf(document, QStringLiteral("G2 linha 1")), 1);
}

struct ReprintCase {
    bool reprint;
    QString firstOnPageTwo;
};

void PrintTo(const ReprintCase &c, std::ostream *os)
{
    *os << (c.reprint ? "reprinted" : "not reprinted");
}

class ReprintHeaderTest : public testing::TestWithParam<ReprintCase>
{
};

TEST_P(ReprintHeaderTest, HeaderRepeatsOnFollowingPagesOnlyWhenAsked)
{
    // With 30 rows both cases take two pages: the 15 rows left for page 2 need 160 mm even under a
    // repeated header. With 31 rows the reprinted case would need 170 mm there and run on to a
    // third page.
    const ListDataSource data = groupedNames({30});
    Report report = simpleReport(data);
    groupWithHeader(report).reprintHeader = GetParam().reprint;

    const Document document = render(report);

    ASSERT_EQ(document.pages.size(), 2u);
    const Page &second = document.pages[1];
    const auto bodyTexts = textItems(second);
    const TextItem *top = nullptr;
    for (const TextItem *item : bodyTexts) {
        // Finds the highest text of the body. The page header lies above kBodyTop and is left out;
        // the footer passes this condition but stands lower than the rows, so it is not picked.
        if (item->rect.top() > kBodyTop && (!top || item->rect.top() < top->rect.top()))
            top = item;
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, GetParam().firstOnPageTwo);
    EXPECT_EQ(hasText(second, QStringLiteral("G1")), GetParam().reprint);
}

// Page 1: header + 15 rows; page 2 starts with row 16.
INSTANTIATE_TEST_SUITE_P(Groups, ReprintHeaderTest,
                         testing::Values(ReprintCase{true, QStringLiteral("G1")},
                                         ReprintCase{false, QStringLiteral("G1 linha 16")}));

TEST(Pagination, GroupHeaderIsNotLeftAloneAtThePageFoot)
{
    // G1's header and 15 rows take 155 mm and leave 12.3 mm: room for G2's header but not
    // for its first row as well.
    const ListDataSource data = groupedNames({15, 2});
    Report report = simpleReport(data);
    Group &group = groupWithHeader(report);
    // With the helper's 10 mm header, G1 would leave only 7.3 mm and G2's header would not fit
    // even by itself, so the rule would not come into play. At 5 mm it fits, but header and row
    // together need 15 mm.
    group.header.height = 5.0;

    const Document document = render(report);

    EXPECT_EQ(pageOf(document, QStringLiteral("G1 linha 15")), 1);
    EXPECT_EQ(pageOf(document, QStringLiteral("G2")), 2);
}

TEST(Pagination, FooterAndSummaryFollowTheirRows)
{
    const ListDataSource data = groupedNames({16});
    Report report = simpleReport(data);
    Group &group = report.addGroup(QStringLiteral("GRUPO"));
    group.footer.height = 8.0;
    group.footer.add(text(QRectF(0, 1, 60, 5), QStringLiteral("FIM DO GRUPO"), style()));
    report.summary.height = 8.0;
    report.summary.add(text(QRectF(0, 1, 60, 5), QStringLiteral("TOTAL:"), style(8, true)));

    const Document document = render(report);

    ASSERT_EQ(document.pages.size(), 2u); // 16 rows leave 7.3 mm, short of the footer
    EXPECT_EQ(pageOf(document, QStringLiteral("FIM DO GRUPO")), 2);
    const Page &second = document.pages[1];
    EXPECT_DOUBLE_EQ(findText(second, QStringLiteral("FIM DO GRUPO"))->rect.top(), kBodyTop + 1);
    // The summary follows directly after the 8 mm group footer instead of starting a page of its
    // own.
    EXPECT_DOUBLE_EQ(findText(second, QStringLiteral("TOTAL:"))->rect.top(), kBodyTop + 8 + 1);
}

TEST(Pagination, NoDataPrintsOneBlankPageWithTheMessage)
{
    const ListDataSource data = names(0);
    const Document document = render(simpleReport(data));

    ASSERT_EQ(document.pages.size(), 1u);
    const Page &page = document.pages[0];
    // The whole list of texts is compared, so the page header and footer must be absent here.
    EXPECT_EQ(texts(page), QStringList{QStringLiteral("Nenhum registro encontrado.")});
    const TextItem *message = findText(page, QStringLiteral("Nenhum registro encontrado."));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->align, Align::Center);
    EXPECT_NEAR(message->rect.center().x(), 297.0 / 2, 0.01);
    EXPECT_NEAR(message->rect.center().y(), 210.0 / 2, 0.01);
}

TEST(Pagination, NoDataPageCanKeepThePageFrame)
{
    const ListDataSource empty = names(0);
    Report report = simpleReport(empty);
    report.data = nullptr;
    report.noData.printPageFrame = true;
    report.noData.message = QStringLiteral("Não há dados para o período.");

    const Document document = render(report);

    ASSERT_EQ(document.pages.size(), 1u);
    const Page &page = document.pages[0];
    EXPECT_TRUE(hasText(page, QStringLiteral("CABEÇALHO")));
    EXPECT_TRUE(hasText(page, QStringLiteral("Página 1 de 1")));
    const TextItem *message = findText(page, QStringLiteral("Não há dados para o período."));
    ASSERT_NE(message, nullptr);
    // With the frame printed, the message is centred between page header and footer, at (26.35 +
    // 193.65) / 2 = 110 mm, not at 105 mm, the middle of the sheet.
    EXPECT_NEAR(message->rect.center().y(), (kBodyTop + kFooterTop) / 2, 0.01);
}

} // namespace
