/*
 * Turns one band and its scope into placed items. renderBand runs the hook, then works in two
 * passes, because an element's position depends on how much the ones above it grow. The first
 * pass, prepare, fetches texts and renders sub-reports to measure their growth; shiftBelowGrowth
 * then turns growth into downward shifts. The second, addItems, emits the items in their final
 * boxes.
 */
#include "BandRenderer.h"

#include "BandContext.h"
#include "DataSource.h"
#include "DisplayFormat.h"
#include "FontFaces.h"
#include "ReportBand.h"
#include "ReportError.h"
#include "SubReportRenderer.h"
#include "TextFit.h"
#include "TextMetrics.h"

#include <algorithm>

namespace rpt
{

namespace
{

// An element's contribution once its data is known: the text or sub-report it prints and how
// much taller than its box it turned out.
struct Prepared {
    // Points into band.elements, so that vector must not change between prepare and addItems.
    const Element *element = nullptr;
    QString text;
    std::optional<ValueOrigin> origin;
    bool keepWhole = false;
    // Set when the text is not known yet; addItems then lists the item in out.pending.
    bool pending = false;
    PlacedBand subReport;
    // Growth adds to the element's own height, while shift moves its top down.
    double growth = 0.0;
    double shift = 0.0;
};

QVariant fieldValue(const DataField &field, const BandScope &scope)
{
    // A field with its own source reads that source's first row, whatever row the band prints for.
    if (field.source)
        return field.source->rowCount() > 0 ? field.source->value(0, field.field) : QVariant();
    if (!scope.data || scope.row < 0)
        return {};
    return scope.data->value(scope.row, field.field);
}

QImage pictureImage(const Picture &picture, const BandScope &scope)
{
    if (picture.field.isEmpty())
        return picture.image;
    // An empty or undecodable value ends as a null image, which addItems leaves out.
    const QVariant value = fieldValue(DataField{picture.field, {}, picture.source}, scope);
    if (value.typeId() == QMetaType::QImage)
        return value.value<QImage>();
    return QImage::fromData(value.toByteArray());
}

void prepareText(Prepared &prepared, const BandScope &scope)
{
    const Element &element = *prepared.element;
    if (const auto *staticText = std::get_if<StaticText>(&element.content)) {
        prepared.text = staticText->text;
    } else if (const auto *dataField = std::get_if<DataField>(&element.content)) {
        const QVariant value = fieldValue(*dataField, scope);
        prepared.text = formatValue(value, dataField->format);
        prepared.keepWhole = isNumericValue(value);
        // Only values read from the band's own data get an origin. The row range is half-open, so
        // row 7 is recorded as 7 to 8.
        if (!dataField->source && scope.data && scope.row >= 0)
            prepared.origin = ValueOrigin{scope.data, dataField->field, scope.row, scope.row + 1, false};
    } else if (const auto *sumField = std::get_if<SumField>(&element.content)) {
        // Detail bands come with no sumRows, so a sum placed in one stops the report here instead
        // of printing a wrong total.
        if (!scope.data || !scope.sumRows)
            throw ReportError(QStringLiteral("A soma do campo \"%1\" só pode ser impressa em "
                                             "cabeçalhos e rodapés de grupo, no título ou no "
                                             "resumo do relatório.")
                                  .arg(sumField->field));
        prepared.text =
            formatValue(sumOf(*scope.data, sumField->field, *scope.sumRows), sumField->format);
        prepared.keepWhole = true;
        prepared.origin = ValueOrigin{scope.data, sumField->field, scope.sumRows->first,
                                      scope.sumRows->end, true};
    } else {
        // What remains is a SystemField, which addItems relies on when it calls std::get. Its text
        // stays empty, so it adds no growth below.
        prepared.pending = true;
    }
    if (element.style.wordWrap && !prepared.text.isEmpty()) {
        const double height =
            wrappedHeight(installedFont(element.style.font), prepared.text, element.box.width());
        // A text shorter than its box gives 0, so boxes never shrink.
        prepared.growth = std::max(0.0, height - element.box.height());
    }
}

Prepared prepare(const Element &element, const BandScope &scope)
{
    Prepared prepared;
    prepared.element = &element;
    if (element.isText()) {
        prepareText(prepared, scope);
    } else if (const auto *sub = std::get_if<SubReport>(&element.content)) {
        // Rendered here rather than in addItems because its height must be known before the
        // elements below it can be placed.
        prepared.subReport = renderSubReport(*sub->report);
        prepared.growth = std::max(0.0, prepared.subReport.height - element.box.height());
    }
    return prepared;
}

// Elements lying below a grown element move down by its growth (and by whatever moved it).
void shiftBelowGrowth(std::vector<Prepared> &prepared)
{
    const bool anyGrowth = std::any_of(prepared.begin(), prepared.end(),
                                       [](const Prepared &p) { return p.growth > 0.0; });
    if (!anyGrowth)
        return;
    std::vector<Prepared *> byTop;
    // Pointers are sorted, not the elements themselves, so that items still come out in the band's
    // own element order.
    for (auto &p : prepared)
        byTop.push_back(&p);
    // Going from top to bottom settles an element's shift before those below it use it. With A at
    // 0-10 growing 5, B at 10-20 growing 3 and C at 20-30, B shifts 5 and C shifts 5 + 3 = 8.
    std::stable_sort(byTop.begin(), byTop.end(), [](const Prepared *a, const Prepared *b) {
        return a->element->box.top() < b->element->box.top();
    });
    for (Prepared *below : byTop) {
        for (const Prepared *above : byTop) {
            if (above == below || above->growth + above->shift <= 0.0)
                continue;
            // Only elements starting at or under the other's original bottom move; those beside it
            // stay. The small tolerance lets boxes that touch count as below despite rounding.
            // Taking the maximum means two neighbours growing 4 and 6 push what is below by 6, not
            // 10.
            if (below->element->box.top() >= above->element->box.bottom() - 1e-6)
                below->shift = std::max(below->shift, above->shift + above->growth);
        }
    }
}

QRectF aspectFitted(const QRectF &box, const QSizeF &imageSize)
{
    // Scales the image up or down to fit and centres it: a 200x200 image in a 100x50 box becomes
    // 50x50, with 25 free on each side.
    const QSizeF size = imageSize.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                  size.width(), size.height());
}

LineItem lineAlong(const QRectF &box, const Line &line)
{
    switch (line.edge) {
    case Edge::Top:
        return {box.topLeft(), box.topRight(), line.widthPt, line.color};
    case Edge::Bottom:
        return {box.bottomLeft(), box.bottomRight(), line.widthPt, line.color};
    case Edge::Left:
        return {box.topLeft(), box.bottomLeft(), line.widthPt, line.color};
    case Edge::Right:
        // Right is handled after the switch, so every path returns a line.
        break;
    }
    return {box.topRight(), box.bottomRight(), line.widthPt, line.color};
}

void addItems(const Prepared &prepared, const BandScope &scope, PlacedBand &out)
{
    const Element &element = *prepared.element;
    // The shift moves the top and the growth extends the bottom, so a box at 10-20 with shift 5
    // and growth 3 ends at 15-28.
    QRectF box = element.box.translated(0.0, prepared.shift);
    box.setHeight(box.height() + prepared.growth);

    if (element.isText()) {
        if (!prepared.pending && prepared.text.isEmpty())
            return; // a null value prints nothing
        TextItem item{box,
                      prepared.text,
                      installedFont(element.style.font),
                      element.style.align,
                      element.style.wordWrap,
                      element.style.color,
                      prepared.origin};
        // The index is taken before the item is appended, so it is the item's own position in
        // out.items. Fitting is skipped because there is no text to measure yet.
        if (prepared.pending)
            out.pending.push_back({out.items.size(), std::get<SystemField>(element.content).value});
        else
            fitText(item, prepared.keepWhole);
        out.items.emplace_back(std::move(item));
    } else if (const auto *line = std::get_if<Line>(&element.content)) {
        out.items.emplace_back(lineAlong(box, *line));
    } else if (const auto *shape = std::get_if<Shape>(&element.content)) {
        out.items.emplace_back(
            ShapeItem{box, shape->kind, shape->fill, shape->outline, shape->outlineWidthPt});
    } else if (const auto *picture = std::get_if<Picture>(&element.content)) {
        const QImage image = pictureImage(*picture, scope);
        if (!image.isNull())
            out.items.emplace_back(ImageItem{aspectFitted(box, image.size()), image});
    } else {
        out.append(prepared.subReport, box.topLeft());
    }
}

} // namespace

PlacedBand renderBand(Band &band, const BandScope &scope)
{
    // The hook comes first because it may hide the band or change its elements, and everything
    // after reads them.
    if (band.beforePrint) {
        BandContext context(band, scope.data, scope.row);
        band.beforePrint(context);
    }
    PlacedBand out;
    out.row = scope.row;
    out.visible = band.visible;
    // A hidden band still returns its row and visibility, but its sums and sub-reports are not
    // computed.
    if (!band.visible)
        return out;

    std::vector<Prepared> prepared;
    prepared.reserve(band.elements.size());
    for (const Element &element : band.elements) {
        if (element.visible)
            prepared.push_back(prepare(element, scope));
    }
    shiftBelowGrowth(prepared);

    double stretch = 0.0;
    out.items.reserve(prepared.size());
    for (const Prepared &p : prepared) {
        // The band stretches by the largest displacement of any element's bottom, even one that
        // had free space under it.
        stretch = std::max(stretch, p.shift + p.growth);
        addItems(p, scope, out);
    }
    out.height = band.height + stretch;
    return out;
}

} // namespace rpt
