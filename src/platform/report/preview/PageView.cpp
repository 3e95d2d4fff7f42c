#include "PageView.h"

#include "PagePainter.h"

#include <QPainter>

namespace rpt
{

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageView::setPage(const Page *page, QSizeF paperMm)
{
    m_page = page;
    m_paperMm = paperMm;
    update();
}

void PageView::setZoom(double zoom)
{
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

double PageView::screenPixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

QSize PageView::sizeHint() const
{
    return (m_paperMm * screenPixelsPerMm() * m_zoom).toSize();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page)
        paintPage(painter, *m_page, screenPixelsPerMm() * m_zoom);
}

} // namespace rpt
