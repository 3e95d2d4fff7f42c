#include "PagePainter.h"

#include "TextMetrics.h"

#include <QPainter>

namespace rpt {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kRoundedCornerMm = 2.0;

Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QRectF scaled(const QRectF &rect, double factor)
{
    return QRectF(rect.topLeft() * factor, rect.size() * factor);
}

// The painter is scaled so that one unit-font pixel lands where measuring put it.
void drawText(QPainter &painter, const TextItem &item, double pixelsPerMm)
{
    const double mmPerUnit = millimetresPerUnit(item.font.pointSize);
    painter.save();
    painter.translate(item.rect.topLeft() * pixelsPerMm);
    painter.scale(mmPerUnit * pixelsPerMm, mmPerUnit * pixelsPerMm);
    painter.setFont(unitFont(item.font));
    painter.setPen(item.color);
    int flags = int(alignment(item.align)) | Qt::AlignTop | Qt::TextDontClip;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    painter.drawText(QRectF(QPointF(0, 0), item.rect.size() / mmPerUnit), flags, item.text);
    painter.restore();
}

void drawLine(QPainter &painter, const LineItem &item, double pixelsPerMm)
{
    QPen pen(item.color, item.widthPt * kMmPerPoint * pixelsPerMm);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(item.from * pixelsPerMm, item.to * pixelsPerMm);
}

void drawShape(QPainter &painter, const ShapeItem &item, double pixelsPerMm)
{
    if (item.outline.isValid() && item.outlineWidthPt > 0)
        painter.setPen(QPen(item.outline, item.outlineWidthPt * kMmPerPoint * pixelsPerMm));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
    const QRectF rect = scaled(item.rect, pixelsPerMm);
    switch (item.kind) {
    case ShapeKind::Rectangle:
        painter.drawRect(rect);
        break;
    case ShapeKind::RoundedRectangle:
        painter.drawRoundedRect(rect, kRoundedCornerMm * pixelsPerMm,
                                kRoundedCornerMm * pixelsPerMm);
        break;
    case ShapeKind::Ellipse:
        painter.drawEllipse(rect);
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void paintPage(QPainter &painter, const Page &page, double pixelsPerMm)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const Item &item : page.items) {
        if (const auto *text = std::get_if<TextItem>(&item))
            drawText(painter, *text, pixelsPerMm);
        else if (const auto *line = std::get_if<LineItem>(&item))
            drawLine(painter, *line, pixelsPerMm);
        else if (const auto *shape = std::get_if<ShapeItem>(&item))
            drawShape(painter, *shape, pixelsPerMm);
        else if (const auto *image = std::get_if<ImageItem>(&item))
            painter.drawImage(scaled(image->rect, pixelsPerMm), image->image);
    }
    painter.restore();
}

} // namespace rpt
