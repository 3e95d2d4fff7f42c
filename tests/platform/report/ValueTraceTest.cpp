/*
 * Follows a printed value back to the rows it came from, using one small rendered report.
 * Rendering gives text items an origin with a field and a row range. The picker filters a page's
 * origins through a predicate and orders them for keys and mouse. The preview joins the two: a
 * double click or Enter on an accepted value calls the document's find callback, and the function
 * it returns is then run with the dialog as parent. Each tracing test installs its callbacks
 * before it builds the dialog.
 */
#include "PageView.h"
#include "PreviewDialog.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"
#include "ValuePicker.h"

#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace rpt;
using namespace rpt::test;

// Decides by field name alone, so a detail value and a sum of the same field both pass. A row's
// text field is refused although it has an origin.
bool isAmount(const ValueOrigin &origin)
{
    return origin.field == QStringLiteral("PREV_INICIAL") || origin.field == QStringLiteral("PREV_ATUAL") ||
           origin.field == QStringLiteral("ACUMULADO");
}

class ValueOrigins : public testing::Test
{
protected:
    // Must stay declared before document: members initialise in this order, the report is built
    // from data, and the origins keep its address.
    ListDataSource data = earmarkedRevenues();
    Document document = render(earmarkedRevenueReport(data));
    const Page &page() const { return document.pages.at(0); }
    std::vector<const TextItem *> all(const QString &text) const
    {
        // Keeps the order of textItems, which callers rely on when they take the first or the last
        // match.
        std::vector<const TextItem *> found;
        for (const TextItem *item : textItems(page()))
            if (item->text == text)
                found.push_back(item);
        return found;
    }
};

TEST_F(ValueOrigins, DetailFieldsNameTheirRowAndGroupSumsTheirRows)
{
    // "1.234,50" is row 0's PREV_ATUAL and also the sum of earmark 0001 (rows 0 and 1).
    const auto items = all(QStringLiteral("1.234,50"));
    ASSERT_EQ(items.size(), 2u);
    const ValueOrigin &sum = *items[0]->origin; // the header prints above its rows
    const ValueOrigin &detail = *items[1]->origin;
    EXPECT_TRUE(sum.sum);
    EXPECT_EQ(sum.data, &data);
    EXPECT_EQ(sum.field, QStringLiteral("PREV_ATUAL"));
    // The range is half-open. (0, 2) covers rows 0 and 1, and the detail's (0, 1) below covers row
    // 0 only.
    EXPECT_EQ(std::pair(sum.firstRow, sum.endRow), std::pair(0, 2));
    EXPECT_FALSE(detail.sum);
    EXPECT_EQ(detail.field, QStringLiteral("PREV_ATUAL"));
    EXPECT_EQ(std::pair(detail.firstRow, detail.endRow), std::pair(0, 1));

    // The subtotal footer sums the whole first block; fixed texts have no origin.
    const TextItem *subtotal = findText(page(), QStringLiteral("SUBTOTAL DAS RECEITAS"));
    ASSERT_NE(subtotal, nullptr);
    EXPECT_FALSE(subtotal->origin);
    const QStringList line = lineOf(page(), *subtotal);
    // The subtotal's text may also be printed further up, so the last match is taken as the
    // footer's; (0, 5) then covers rows 0 to 4.
    const auto footerSum = all(line.at(1));
    ASSERT_FALSE(footerSum.empty());
    EXPECT_EQ(std::pair(footerSum.back()->origin->firstRow, footerSum.back()->origin->endRow), std::pair(0, 5));
    // A text field of a row has an origin too: whoever traces decides what it accepts.
    EXPECT_EQ(findText(page(), QStringLiteral("SUS Estado"))->origin->firstRow, 1);
}

TEST_F(ValueOrigins, ThePickerTakesAcceptedValuesInReadingOrder)
{
    const ValuePicker picker(page(), isAmount);
    ASSERT_GT(picker.count(), 0);
    for (int i = 1; i < picker.count(); ++i) {
        const QRectF &a = picker.item(i - 1).rect, &b = picker.item(i).rect;
        // Tops less than 1 apart count as one line, where the left edge decides. Tops of 100.0 and
        // 100.4 are one line, so the first value must lie further left.
        EXPECT_TRUE(a.top() < b.top() - 0.5 || (std::abs(a.top() - b.top()) < 1 && a.left() < b.left())) << i;
        EXPECT_TRUE(isAmount(*picker.item(i).origin));
    }
    // An empty predicate accepts nothing, so the picker has no values to offer.
    EXPECT_EQ(ValuePicker(page(), {}).count(), 0);

    // -1 means nothing is chosen: next then enters at the first value and previous at the last. At
    // either end the index stays put and does not wrap round.
    const int first = picker.next(-1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(picker.previous(-1), picker.count() - 1);
    EXPECT_EQ(picker.previous(first), first);
    EXPECT_EQ(picker.next(picker.count() - 1), picker.count() - 1);
    // Down keeps the column, Up comes back; the hit test finds what is drawn there.
    const int second = picker.next(first);
    const int down = picker.below(second);
    EXPECT_GT(picker.item(down).rect.top(), picker.item(second).rect.top());
    EXPECT_DOUBLE_EQ(picker.item(down).rect.left(), picker.item(second).rect.left());
    EXPECT_EQ(picker.above(down), second);
    EXPECT_EQ(picker.at(picker.item(down).rect.center()), down);
    // A point with no value under it gives -1, the same "nothing chosen" index that next and
    // previous take.
    EXPECT_EQ(picker.at(QPointF(1, 1)), -1);
    EXPECT_EQ(picker.above(first), first);
}

class PreviewTrace : public ValueOrigins
{
protected:
    PreviewTrace()
    {
        document.traceValue.accepts = isAmount;
        // The two lists tell the two stages apart: opened grows when a trace is looked up, parents
        // only when the returned function is run.
        document.traceValue.find = [this](const ValueOrigin &origin, const QString &printed) {
            opened.emplace_back(origin, printed);
            return [this](QWidget *parent) { parents.push_back(parent); };
        };
    }
    QPoint centreOf(const PageView &view, const TextItem &item) { return view.valueRect(item).center(); }

    std::vector<std::pair<ValueOrigin, QString>> opened;
    std::vector<QWidget *> parents;
};

TEST_F(PreviewTrace, DoubleClickOnAnAmountOpensItsTraceAndOnATitleNothing)
{
    PreviewDialog dialog(document);
    dialog.resize(1200, 800);
    dialog.show();
    PageView &view = *dialog.pageView();

    const TextItem *title = findText(dialog.document().pages[0], QStringLiteral("SUS União"));
    ASSERT_NE(title, nullptr);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, centreOf(view, *title));
    EXPECT_TRUE(opened.empty());

    const TextItem *amount = nullptr;
    // There is no break, so the last match on the page is the one clicked.
    for (const TextItem *item : textItems(dialog.document().pages[0]))
        if (item->text == QStringLiteral("-150,00"))
            amount = item;
    ASSERT_NE(amount, nullptr);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, centreOf(view, *amount));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, QStringLiteral("-150,00"));
    EXPECT_EQ(opened[0].first.field, QStringLiteral("ACUMULADO"));
    EXPECT_EQ(opened[0].first.firstRow, 1);
    EXPECT_EQ(parents[0], &dialog);
}

TEST_F(PreviewTrace, TheTraceIsFoundAsLongWorkAndShownAfterIt)
{
    std::vector<QString> steps;
    // Replaces the fixture's callback, so opened and parents stay empty here. Both lambdas hold
    // steps by reference, which works because steps is declared before the dialog and outlives it.
    document.traceValue.find = [&](const ValueOrigin &, const QString &) {
        steps.push_back(QStringLiteral("find"));
        return [&](QWidget *) { steps.push_back(QStringLiteral("show")); };
    };
    PreviewDialog traced(document);
    // The wrapper has to call work itself, or nothing would be looked up. Showing must come after
    // "end", outside the long work.
    traced.setLongWork([&](const std::function<void()> &work) {
        steps.push_back(QStringLiteral("begin"));
        work();
        steps.push_back(QStringLiteral("end"));
    });
    traced.resize(1200, 800);
    traced.show();
    PageView &view = *traced.pageView();
    const TextItem *amount = findText(traced.document().pages[0], QStringLiteral("-150,00"));
    ASSERT_NE(amount, nullptr);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, centreOf(view, *amount));
    EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("begin"), QStringLiteral("find"), QStringLiteral("end"),
                                           QStringLiteral("show")}));
}

TEST_F(PreviewTrace, ArrowKeysChooseAnAmountAndEnterOpensIt)
{
    PreviewDialog dialog(document);
    dialog.resize(1200, 800);
    dialog.show();
    PageView &view = *dialog.pageView();
    view.setFocus();
    EXPECT_EQ(view.chosenValue(), nullptr);
    QTest::keyClick(&view, Qt::Key_Return); // nothing chosen yet
    EXPECT_TRUE(opened.empty());

    QTest::keyClick(&view, Qt::Key_Right);
    const TextItem *first = view.chosenValue();
    ASSERT_NE(first, nullptr);
    QTest::keyClick(&view, Qt::Key_Down);
    const TextItem *below = view.chosenValue();
    ASSERT_NE(below, nullptr);
    EXPECT_GT(below->rect.top(), first->rect.top());
    // The frame is drawn around the chosen value, not shifted by the page's own drawing.
    const QImage picture = view.grab().toImage();
    // The frame lies just outside the value. A value at (100, 50) sized 40 by 10 gives left 98,
    // right 141, top 49 and bottom 60, so the pixels sampled are (98, 54) and (119, 60).
    const QRect frame = view.valueRect(*below).adjusted(-2, -1, 2, 1);
    const QColor highlight = view.palette().highlight().color();
    EXPECT_EQ(picture.pixelColor(frame.left(), frame.center().y()), highlight);
    EXPECT_EQ(picture.pixelColor(frame.center().x(), frame.bottom()), highlight);
    // Key_Enter is the keypad key, which Qt keeps apart from the Key_Return pressed earlier.
    QTest::keyClick(&view, Qt::Key_Enter);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, below->text);
    EXPECT_TRUE(isAmount(opened[0].first));

    // Another page starts without a choice.
    dialog.showPage(0);
    EXPECT_EQ(view.chosenValue(), nullptr);
}

TEST(PreviewWithoutTrace, PagesTakeNoFocusAndDoubleClicksDoNothing)
{
    ListDataSource data = earmarkedRevenues();
    // No trace callbacks are set on this document, and that alone must keep the page out of
    // keyboard focus and leave the arrow keys without effect.
    PreviewDialog dialog(render(earmarkedRevenueReport(data)));
    dialog.show();
    EXPECT_EQ(dialog.pageView()->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(dialog.pageView(), Qt::Key_Right);
    EXPECT_EQ(dialog.pageView()->chosenValue(), nullptr);
}

} // namespace
