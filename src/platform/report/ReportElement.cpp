/*
 * Builds the elements of a band and lets hooks change them later. The factory functions pair one
 * kind of content with a box and go through make, so what an element is depends solely on the
 * alternative its variant holds. Kinds without text get the default style, which goes unused.
 */
#include "ReportElement.h"

#include "ReportError.h"

namespace rpt
{

// Returns the element itself so that naming can be chained onto a factory call passed to
// Band::add, which takes its argument by value. The reference to such a temporary must not be kept
// past that expression.
Element &Element::named(const QString &elementName)
{
    name = elementName;
    return *this;
}

bool Element::isText() const
{
    return std::holds_alternative<StaticText>(content) ||
           std::holds_alternative<DataField>(content) ||
           std::holds_alternative<SumField>(content) ||
           std::holds_alternative<SystemField>(content);
}

void Element::setText(const QString &text)
{
    // get_if yields null for another kind, so a data field or sum is refused and keeps its
    // content.
    auto *staticText = std::get_if<StaticText>(&content);
    if (!staticText)
        throw ReportError(
            QStringLiteral("O elemento \"%1\" do relatório não é um texto fixo.").arg(name));
    staticText->text = text;
}

namespace
{

Element make(Content content, const QRectF &box, const TextStyle &style = {})
{
    Element element;
    element.content = std::move(content);
    element.box = box;
    element.style = style;
    return element;
}

} // namespace

Element text(const QRectF &box, const QString &text, const TextStyle &style)
{
    return make(StaticText{text}, box, style);
}

Element field(const QRectF &box, const QString &fieldName, const TextStyle &style,
              const QString &format, const DataSource *source)
{
    return make(DataField{fieldName, format, source}, box, style);
}

Element sum(const QRectF &box, const QString &fieldName, const TextStyle &style,
            const QString &format)
{
    return make(SumField{fieldName, format}, box, style);
}

Element system(const QRectF &box, SystemValue value, const TextStyle &style)
{
    return make(SystemField{value}, box, style);
}

Element line(const QRectF &box, Edge edge, double widthPt)
{
    return make(Line{edge, widthPt}, box);
}

Element hline(double left, double top, double width, double widthPt)
{
    // The box has no height, so its top edge is the whole rule: left 10, top 5, width 50 draws
    // from (10, 5) to (60, 5).
    return line(QRectF(left, top, width, 0.0), Edge::Top, widthPt);
}

Element shape(const QRectF &box, const QColor &fill, const QColor &outline, double outlineWidthPt,
              ShapeKind kind)
{
    return make(Shape{kind, fill, outline, outlineWidthPt}, box);
}

Element picture(const QRectF &box, const QImage &image)
{
    // The field stays empty and the source null, since the image is already at hand; pictureField
    // does the reverse and leaves the image null.
    return make(Picture{image, {}, nullptr}, box);
}

Element pictureField(const QRectF &box, const QString &fieldName, const DataSource *source)
{
    return make(Picture{{}, fieldName, source}, box);
}

Element subReport(const QRectF &box, std::shared_ptr<const Report> report)
{
    return make(SubReport{std::move(report)}, box);
}

} // namespace rpt
