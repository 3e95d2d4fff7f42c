/*
 * Checks that font names from report layouts resolve to installed fonts, that text widths come out
 * in millimetres, and that text too wide for its box is shrunk or shortened. The face tests run
 * once per pair of names and need the Liberation and DejaVu fonts on the machine. The fitting
 * tests build a single text item, let `fitText` change it in place and then measure the result
 * again with `textWidth`.
 */
#include "FontFace.h"
#include "FontFaces.h"
#include "TextFit.h"
#include "TextMetrics.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace
{

using namespace rpt;

// Pairs a face name as a layout writes it with the family expected to stand in for it.
struct FaceCase {
    const char *layoutFace;
    const char *installed;
};

// googletest finds this overload through the argument's namespace and shows the layout face in its
// output instead of raw bytes.
void PrintTo(const FaceCase &c, std::ostream *os)
{
    *os << c.layoutFace;
}

class FontFacesTest : public testing::TestWithParam<FaceCase>
{
};

// The first check covers the name mapping alone. `QFontInfo` then reports the family Qt really
// matched, which would differ if the font were absent and replaced.
TEST_P(FontFacesTest, MapsToAnInstalledFace)
{
    const QString installed = installedFace(QString::fromUtf8(GetParam().layoutFace));
    EXPECT_EQ(installed, QString::fromUtf8(GetParam().installed));
    // The face really is on this machine, not a silent substitute.
    EXPECT_EQ(QFontInfo(FontFace::of(Font{installed}).font()).family(), installed);
}

// "Arial" and "arial" show that case does not matter, and the last pair that an installed face
// maps to itself.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontFacesTest,
    testing::Values(FaceCase{"Arial", "Liberation Sans"}, FaceCase{"arial", "Liberation Sans"},
                    FaceCase{"Times New Roman", "Liberation Serif"},
                    FaceCase{"Courier New", "Liberation Mono"},
                    FaceCase{"MS Sans Serif", "DejaVu Sans"}, FaceCase{"Tahoma", "DejaVu Sans"},
                    FaceCase{"Verdana", "DejaVu Sans"}, FaceCase{"Roman 20cpi", "Liberation Serif"},
                    FaceCase{"Draft 10cpi", "Liberation Mono"},
                    FaceCase{"DejaVu Sans", "DejaVu Sans"}));

// Ten characters per inch make ten digits 25.4 mm wide at 12 points; half the size gives half the
// width, 12.7.
TEST(TextMetrics, WidthScalesWithPointSizeAndDraftIsTenCharactersAnInch)
{
    const Font draft{installedFace(QStringLiteral("Draft 10cpi")), 12.0};
    EXPECT_NEAR(textWidth(draft, QStringLiteral("0123456789")), 25.4, 0.05);
    Font smaller = draft;
    smaller.pointSize = 6.0;
    EXPECT_NEAR(textWidth(smaller, QStringLiteral("0123456789")), 12.7, 0.05);
}

// Uses an installed face directly, so the fitting tests do not depend on the name mapping.
TextItem item(const QString &text, double boxWidth, double pointSize = 8.0)
{
    TextItem result;
    result.rect = QRectF(0, 0, boxWidth, 4);
    result.text = text;
    result.font = Font{QStringLiteral("Liberation Sans"), pointSize};
    return result;
}

TEST(TextFit, LeavesTextThatFitsAlone)
{
    TextItem fitting = item(QStringLiteral("Receitas"), 50);
    fitText(fitting, false);
    EXPECT_EQ(fitting.text, QStringLiteral("Receitas"));
    EXPECT_DOUBLE_EQ(fitting.font.pointSize, 8.0);
}

TEST(TextFit, ShrinksASlightlyWideTextUntilItFits)
{
    const QString text = QStringLiteral("Classificação Econômica da Receita");
    const double natural = textWidth(Font{QStringLiteral("Liberation Sans"), 8.0}, text);
    // A box at 90 % of the natural width needs a size of about 7.2 points, which has to stay above
    // the `kMinimumShrink` limit for the text to remain whole.
    TextItem wide = item(text, natural * 0.9);
    fitText(wide, false);
    EXPECT_EQ(wide.text, text);
    EXPECT_LT(wide.font.pointSize, 8.0);
    EXPECT_GE(wide.font.pointSize, 8.0 * kMinimumShrink);
    EXPECT_LE(textWidth(wide.font, wide.text), wide.rect.width());
}

TEST(TextFit, ElidesAFarTooWideTextAtTheSmallestSize)
{
    TextItem wide = item(QStringLiteral("DESPESA LÍQUIDA DA SAÚDE COM RECURSOS PRÓPRIOS"), 20);
    fitText(wide, false);
    EXPECT_DOUBLE_EQ(wide.font.pointSize, 8.0 * kMinimumShrink);
    // Once the smallest size is still too wide, the text is cut and ends in the single ellipsis
    // character U+2026, which has to fit in the box as well.
    EXPECT_TRUE(wide.text.endsWith(QChar(0x2026))) << wide.text.toStdString();
    EXPECT_LE(textWidth(wide.font, wide.text), wide.rect.width());
}

TEST(TextFit, KeepsAFarTooWideNumberWhole)
{
    TextItem number = item(QStringLiteral("-1.234.567.890,12"), 10);
    // The second argument marks the text as a number. It shrinks to the same limit but is not cut,
    // since a number with digits missing would read as another value; the width is not checked
    // here.
    fitText(number, true);
    EXPECT_EQ(number.text, QStringLiteral("-1.234.567.890,12"));
    EXPECT_DOUBLE_EQ(number.font.pointSize, 8.0 * kMinimumShrink);
}

} // namespace
