/*
 * Draws the items of a page in their stored order, so later ones cover earlier ones. Positions
 * arrive in millimetres; lines, shapes and images are converted to device pixels, while text is
 * drawn in font units under a scaled transform. ItemPainter remembers the current scale and text
 * colour to skip needless state changes, so every change of transform or pen must go through its
 * helpers or update that memory.
 */
#include "PagePainter.h"

#include "FontFace.h"
#include "TextMetrics.h"

#include <QPainter>

namespace rpt
{

namespace
{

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

// Draws the items of one page. Texts are drawn in unit-font coordinates: the painter is
// scaled so that one unit-font pixel lands where measuring put it. Transform and pen change
// only when the next item needs another, which keeps a PDF page's content small.
class ItemPainter
{
public:
    // The transform found here is the base for every later scale, so the caller's translation to
    // the page corner is kept.
    ItemPainter(QPainter &painter, double pixelsPerMm)
        : m_painter(painter), m_pixelsPerMm(pixelsPerMm), m_base(painter.worldTransform())
    {
    }

    void draw(const TextItem &item)
    {
        const FontFace &face = FontFace::of(item.font);
        const double mmPerUnit = millimetresPerUnit(item.font.pointSize);
        useScale(mmPerUnit * m_pixelsPerMm);
        if (m_textColor != item.color) {
            m_painter.setPen(item.color);
            m_textColor = item.color;
        }
        // The division cancels the painter's scale: millimetres / mmPerUnit * (mmPerUnit *
        // pixelsPerMm) leaves millimetres * pixelsPerMm.
        const QRectF box(item.rect.topLeft() / mmPerUnit, item.rect.size() / mmPerUnit);
        if (item.wordWrap) {
            // Only wrapped text is laid out by Qt, which needs the font set on the painter; the
            // glyph run below brings its own.
            m_painter.setFont(face.font());
            const int flags = int(alignment(item.align)) | Qt::AlignTop | Qt::TextWordWrap;
            m_painter.drawText(box, flags, item.text);
            return;
        }
        // With a box 5000 units wide and a text of 3000, right alignment starts at 2000 and
        // centring at 1000. A text wider than its box gives a negative value and sticks out on the
        // left, or on both sides when centred.
        const double spare = box.width() - face.width(item.text);
        const double x = item.align == Align::Right    ? spare
                         : item.align == Align::Center ? spare / 2
                                                       : 0.0;
        // Glyph positions lie on the baseline, so the ascent brings the top of the line to the top
        // of the box.
        m_painter.drawGlyphRun(QPointF(0, 0),
                               face.glyphRun(item.text, box.topLeft() + QPointF(x, face.ascent())));
    }

    void draw(const LineItem &item)
    {
        useScale(1.0);
        QPen pen(item.color, item.widthPt * kMmPerPoint * m_pixelsPerMm);
        // Qt's default square cap would lengthen the line by half its width at each end.
        pen.setCapStyle(Qt::FlatCap);
        setPen(pen);
        m_painter.drawLine(item.from * m_pixelsPerMm, item.to * m_pixelsPerMm);
    }

    void draw(const ShapeItem &item)
    {
        useScale(1.0);
        // A zero width has to mean no outline here, because Qt draws a pen of width 0 one pixel
        // wide.
        if (item.outline.isValid() && item.outlineWidthPt > 0)
            setPen(QPen(item.outline, item.outlineWidthPt * kMmPerPoint * m_pixelsPerMm));
        else
            setPen(Qt::NoPen);
        m_painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
        const QRectF rect = scaled(item.rect, m_pixelsPerMm);
        switch (item.kind) {
        case ShapeKind::Rectangle:
            m_painter.drawRect(rect);
            break;
        case ShapeKind::RoundedRectangle:
            // The radius scales with the page: at 10 pixels per millimetre it is 20 pixels.
            m_painter.drawRoundedRect(rect, kRoundedCornerMm * m_pixelsPerMm,
                                      kRoundedCornerMm * m_pixelsPerMm);
            break;
        case ShapeKind::Ellipse:
            m_painter.drawEllipse(rect);
            break;
        }
        m_painter.setBrush(Qt::NoBrush);
    }

    void draw(const ImageItem &item)
    {
        useScale(1.0);
        // The image is stretched to fill the rectangle; its proportions are not kept.
        m_painter.drawImage(scaled(item.rect, m_pixelsPerMm), item.image);
    }

private:
    // Scale on top of the painter's own transform; 1.0 draws in device pixels.
    void useScale(double scale)
    {
        if (scale == m_scale)
            return;
        // Built from the base each time, so scales replace one another instead of multiplying. In
        // Qt's order the left factor applies first: scale, then base.
        m_painter.setWorldTransform(QTransform::fromScale(scale, scale) * m_base);
        m_scale = scale;
    }

    void setPen(const QPen &pen)
    {
        m_painter.setPen(pen);
        // The pen no longer has the text colour; an invalid colour makes the next text set it
        // again.
        m_textColor = QColor();
    }

    QPainter &m_painter;
    double m_pixelsPerMm;
    QTransform m_base;
    double m_scale = 1.0;
    QColor m_textColor;
};

} // namespace

void paintPage(QPainter &painter, const Page &page, double pixelsPerMm)
{
    // Paired with the restore below, so the caller gets back its transform, pen, brush and hints.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    ItemPainter items(painter, pixelsPerMm);
    for (const Item &item : page.items)
        std::visit([&items](const auto &drawn) { items.draw(drawn); }, item);
    painter.restore();
}

} // namespace rpt
