/*
 * Renders small reports and checks the position, size and text of the items that land on the
 * pages. Each test starts from simpleReport, adds to or replaces a band, calls render and looks
 * through the page's items. Expected coordinates are written as sums of page offset, band position
 * and item position, so a failure shows which part moved. The data sources are handed over by
 * reference or pointer and stay alive until rendering is done.
 */
#include "ReportRenderer.h"
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QLineF>

#include <gtest/gtest.h>

namespace
{

using namespace rpt;
using namespace rpt::test;

// 6.35 is the offset from the page edge, also used for the left side in the tests below; the first
// band after the page header starts 20 further down.
constexpr double kBodyTop = 6.35 + 20.0;

// The pointers lead into page.items, so the page has to outlive the result. Items of other types
// are skipped and the drawing order is kept.
template <typename T> std::vector<const T *> itemsOf(const Page &page)
{
    std::vector<const T *> found;
    for (const Item &item : page.items) {
        if (const auto *typed = std::get_if<T>(&item))
            found.push_back(typed);
    }
    return found;
}

// Compares by distance because the sums behind the two points may round differently.
bool samePoint(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length() < 1e-9;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The 200 by 100 logo has a ratio of 2 to 1, so the box width of 18 limits it and the height
// becomes 9. The 8.5 left of the 17.5 box height is split evenly, which puts the top 4.25 below
// the top of the box. Only the rectangle is scaled; the image keeps its pixels.
TEST(Elements, LogoFromARecordIsCentredInItsBoxWithItsAspectKept)
{
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const ListDataSource logoRecord({QStringLiteral("LOGO")}, {{pngBytes(logo)}});
    const ListDataSource data({QStringLiteral("NOME")}, {{QStringLiteral("x")}});
    Report report = simpleReport(data);
    report.pageHeader.add(
        pictureField(QRectF(18.5, 2.9, 18.0, 17.5), QStringLiteral("LOGO"), &logoRecord));

    const Document document = render(report);

    const auto images = itemsOf<ImageItem>(document.pages[0]);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->image.size(), QSize(200, 100));
    EXPECT_NEAR(images[0]->rect.left(), 6.35 + 18.5, 1e-9);
    EXPECT_NEAR(images[0]->rect.width(), 18.0, 1e-9);
    EXPECT_NEAR(images[0]->rect.height(), 9.0, 1e-9);
    EXPECT_NEAR(images[0]->rect.top(), 6.35 + 2.9 + (17.5 - 9.0) / 2, 1e-9);
}

TEST(Elements, MissingLogoDrawsNothing)
{
    const ListDataSource logoRecord({QStringLiteral("LOGO")}, {{QVariant()}});
    const ListDataSource data({QStringLiteral("NOME")}, {{QStringLiteral("x")}});
    Report report = simpleReport(data);
    report.pageHeader.add(
        pictureField(QRectF(18.5, 2.9, 18.0, 17.5), QStringLiteral("LOGO"), &logoRecord));

    EXPECT_TRUE(itemsOf<ImageItem>(render(report).pages[0]).empty());
}

// The header fields name client as their own source, while the report runs over data. The 20 rows
// fill a second page, which shows that the record is printed again there. The font Draft 10cpi
// must come out as Liberation Mono with size and weight kept.
TEST(Elements, FieldOfARecordSourcePrintsInThePageHeader)
{
    const ListDataSource client({QStringLiteral("CLNT1"), QStringLiteral("MEXER")},
                                {{QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO"), 2024}});
    ListDataSource data({QStringLiteral("NOME")});
    for (int i = 0; i < 20; ++i)
        data.addRow({QStringLiteral("Linha %1").arg(i)});
    Report report = simpleReport(data);
    report.pageHeader.add(field(QRectF(42.1, 3.7, 235.5, 5), QStringLiteral("CLNT1"),
                                TextStyle{Font{QStringLiteral("Draft 10cpi"), 12.0, true}}, {},
                                &client));
    report.pageHeader.add(
        field(QRectF(107.2, 15.6, 20, 4), QStringLiteral("MEXER"), style(), {}, &client));

    const Document document = render(report);

    ASSERT_EQ(document.pages.size(), 2u);
    for (const Page &page : document.pages) {
        const TextItem *name = findText(page, QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->font.family, QStringLiteral("Liberation Mono"));
        EXPECT_TRUE(name->font.bold);
        EXPECT_DOUBLE_EQ(name->font.pointSize, 12.0);
        EXPECT_TRUE(hasText(page, QStringLiteral("2024")));
    }
}

TEST(Elements, LinesRunAlongTheChosenEdgeOfTheirBox)
{
    const ListDataSource data({QStringLiteral("NOME")}, {{QStringLiteral("x")}});
    Report report = simpleReport(data);
    // Starts from an empty header so that the two lines added here are the first line items on the
    // page.
    report.pageHeader = Band{};
    report.pageHeader.height = 30.0;
    report.pageHeader.add(line(QRectF(5.3, 27.0, 273.3, 2.0), Edge::Bottom, 1.5));
    report.pageHeader.add(line(QRectF(10.0, 5.0, 3.0, 10.0), Edge::Left));

    const Document document = render(report);
    const auto lines = itemsOf<LineItem>(document.pages[0]);

    ASSERT_GE(lines.size(), 2u);
    // The bottom edge lies at 27 + 2 = 29 and runs from 5.3 to 5.3 + 273.3 = 278.6.
    EXPECT_PRED2(samePoint, lines[0]->from, QPointF(6.35 + 5.3, 6.35 + 29.0));
    EXPECT_PRED2(samePoint, lines[0]->to, QPointF(6.35 + 278.6, 6.35 + 29.0));
    EXPECT_DOUBLE_EQ(lines[0]->widthPt, 1.5);
    EXPECT_PRED2(samePoint, lines[1]->from, QPointF(6.35 + 10.0, 6.35 + 5.0));
    EXPECT_PRED2(samePoint, lines[1]->to, QPointF(6.35 + 10.0, 6.35 + 15.0));
}

// Growth is what the wrapped field gains over its height of 4. It moves the label below it and the
// whole second row, but is counted once: the second row fits on one line and adds none. The second
// row therefore starts at kBodyTop + 10 + growth, with its field 1 and its label 6 further down.
TEST(Elements, WrappedTextGrowsItsBandAndPushesWhatIsBelow)
{
    const QString longText = QStringLiteral(
        "Texto longo que não cabe em uma linha desta caixa estreita e precisa quebrar em várias "
        "linhas para ser lido por inteiro pelo contador.");
    ListDataSource data({QStringLiteral("NOME")}, {{longText}, {QStringLiteral("seguinte")}});
    Report report = simpleReport(data);
    report.detail = Band{};
    report.detail.height = 10.0;
    TextStyle wrapped = style();
    wrapped.wordWrap = true;
    report.detail.add(field(QRectF(0, 1, 40, 4), QStringLiteral("NOME"), wrapped));
    report.detail.add(text(QRectF(0, 6, 40, 4), QStringLiteral("abaixo"), style()));

    // Copies the page out of the temporary document, so the item pointers taken below stay valid.
    const Page page = render(report).pages[0];

    const TextItem *first = findText(page, longText);
    ASSERT_NE(first, nullptr);
    const double growth = first->rect.height() - 4.0;
    EXPECT_GT(growth, 8.0); // several lines at 8 pt
    EXPECT_DOUBLE_EQ(first->font.pointSize, 8.0);
    const auto below = textItems(page);
    std::vector<double> abaixoTops;
    for (const TextItem *item : below) {
        if (item->text == QStringLiteral("abaixo"))
            abaixoTops.push_back(item->rect.top());
    }
    ASSERT_EQ(abaixoTops.size(), 2u);
    EXPECT_DOUBLE_EQ(abaixoTops[0], kBodyTop + 6 + growth);
    EXPECT_DOUBLE_EQ(findText(page, QStringLiteral("seguinte"))->rect.top(),
                     kBodyTop + 10 + growth + 1);
    EXPECT_DOUBLE_EQ(abaixoTops[1], kBodyTop + 10 + growth + 6);
}

// The second group's name is only blanks, so the hook hides its header. A hidden header must take
// no height either: b lies one detail band of 10 below a, with the 4.2 of the first header counted
// once.
TEST(Elements, HookCanHideAGroupHeader)
{
    ListDataSource data({QStringLiteral("SUBGRUPO"), QStringLiteral("NOME")});
    data.addRow({QStringLiteral("DESPESAS"), QStringLiteral("a")});
    data.addRow({QStringLiteral("   "), QStringLiteral("b")});
    Report report = simpleReport(data);
    Group &group = report.addGroup(QStringLiteral("SUBGRUPO"));
    group.header.height = 4.2;
    group.header.add(field(QRectF(0, 0, 80, 4), QStringLiteral("SUBGRUPO"), style(9, true)));
    group.header.add(text(QRectF(100, 0, 20, 4), QStringLiteral("marca"), style()));
    group.header.beforePrint = [](BandContext &band) {
        band.setVisible(!band.value(QStringLiteral("SUBGRUPO")).toString().trimmed().isEmpty());
    };

    const Page page = render(report).pages[0];

    EXPECT_EQ(texts(page).count(QStringLiteral("marca")), 1);
    EXPECT_DOUBLE_EQ(findText(page, QStringLiteral("a"))->rect.top(), kBodyTop + 4.2 + 1);
    EXPECT_DOUBLE_EQ(findText(page, QStringLiteral("b"))->rect.top(), kBodyTop + 4.2 + 10 + 1);
}

} // namespace
