/*
 * Shows one page at a zoom and lets the user choose a traceable value by mouse or keyboard. Page
 * items are in millimetres: painting multiplies by pixelsPerMm and mouse positions are divided by
 * it. The choice is an index into m_picker, so both are replaced together. The widget's size is
 * set in setZoom from the paper given to setPage, so setZoom follows when the paper changes.
 */
#include "PageView.h"

#include "PagePainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rpt
{

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageView::setPage(const Page *page, QSizeF paperMm)
{
    // The pointer is kept, not a copy, so the page must outlive its display here; null clears the
    // view.
    m_page = page;
    m_paperMm = paperMm;
    m_picker = page ? ValuePicker(*page, m_accepts) : ValuePicker();
    // The old index belonged to the previous picker and could name another value or none.
    m_chosen = -1;
    update();
}

void PageView::setTraceable(std::function<bool(const ValueOrigin &)> accepts)
{
    m_accepts = std::move(accepts);
    setFocusPolicy(m_accepts ? Qt::StrongFocus : Qt::NoFocus);
    // Setting the same page again rebuilds the picker with the new test, which is why m_accepts is
    // stored first. It also drops the current choice.
    setPage(m_page, m_paperMm);
}

void PageView::setZoom(double zoom)
{
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

double PageView::screenPixelsPerMm() const
{
    // At 96 logical dots per inch this is about 3.78.
    return logicalDpiX() / 25.4;
}

QSize PageView::sizeHint() const
{
    return (m_paperMm * pixelsPerMm()).toSize();
}

const TextItem *PageView::chosenValue() const
{
    return m_chosen < 0 ? nullptr : &m_picker.item(m_chosen);
}

QRect PageView::valueRect(const TextItem &value) const
{
    const double scale = pixelsPerMm();
    const QRectF &r = value.rect;
    // Rounds outwards to whole pixels, so the value is fully covered: edges at 10.2 and 20.5
    // become 10 and 21.
    return QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale).toAlignedRect();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page)
        paintPage(painter, *m_page, pixelsPerMm());
    // Drawn after the page so that the frame lies on top, and without a brush so that the value
    // stays readable.
    if (const TextItem *chosen = chosenValue()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(valueRect(*chosen).adjusted(-2, -1, 2, 1));
    }
}

void PageView::choose(int index)
{
    // A negative index means no value was found; the current choice then stays and no signal goes
    // out.
    if (index < 0)
        return;
    m_chosen = index;
    update();
    emit chosenMoved(valueRect(m_picker.item(index)));
}

void PageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const double scale = pixelsPerMm();
    const int index = m_picker.at(event->position() / scale);
    if (index < 0) {
        // Only a text with an origin is reported, and the click still goes on to the base class.
        if (const TextItem *other = untraceableAt(event->position() / scale))
            emit untraceableActivated(*other);
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Chosen first, so whoever receives valueActivated already finds it as chosenValue.
    choose(index);
    emit valueActivated(m_picker.item(index));
}

const TextItem *PageView::untraceableAt(QPointF mm) const
{
    if (!m_page || !m_accepts)
        return nullptr;
    // Takes the first match in drawing order. The caller has already asked the picker, so what is
    // found here is a value it did not offer.
    for (const Item &drawn : m_page->items) {
        const auto *text = std::get_if<TextItem>(&drawn);
        if (text && text->origin && text->rect.contains(mm))
            return text;
    }
    return nullptr;
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    // With nothing to choose, the keys go to the base class, which lets the parent use them, for
    // scrolling for example.
    if (m_picker.count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
        choose(m_picker.next(m_chosen));
        break;
    case Qt::Key_Left:
        choose(m_picker.previous(m_chosen));
        break;
    case Qt::Key_Down:
        choose(m_picker.below(m_chosen));
        break;
    case Qt::Key_Up:
        choose(m_picker.above(m_chosen));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter without a choice is left to the parent as well.
        if (m_chosen < 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        emit valueActivated(m_picker.item(m_chosen));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Reached even when an arrow found no further value, so the parent does not act on that key.
    event->accept();
}

} // namespace rpt
