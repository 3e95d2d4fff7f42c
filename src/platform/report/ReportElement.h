#pragma once

#include "ReportStyle.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <variant>

namespace rpt
{

class DataSource;
struct Report;

// Values the engine itself supplies; page numbers are known only once every page is laid out.
enum class SystemValue { PageNumber, PageCount, PageNofM, PrintDate, PrintTime, PrintDateTime };

enum class Edge { Top, Bottom, Left, Right };
enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse };

struct StaticText {
    QString text;
};

// A field of the band's current row, or, when `source` is set, of the first row of that
// source (a one-record source such as the client record).
struct DataField {
    QString field;
    QString format;
    const DataSource *source = nullptr;
};

// Sum of a field over the rows of the band's scope: the group of a group header (computed
// before the group's rows print) or footer, or every row for the summary and title bands.
struct SumField {
    QString field;
    QString format;
};

struct SystemField {
    SystemValue value;
};

// A rule along one edge of the element's box.
struct Line {
    Edge edge = Edge::Top;
    double widthPt = 0.75;
    QColor color = Qt::black;
};

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    QColor fill;    // invalid: not filled
    QColor outline; // invalid: no outline
    double outlineWidthPt = 0.75;
};

// An image scaled into the box, aspect kept, centred. Either a fixed image or a field whose
// value is a QImage or encoded image bytes (e.g. the entity's logo).
struct Picture {
    QImage image;
    QString field;
    const DataSource *source = nullptr;
};

// Another report (own data, groups, detail, summary) printed inside the box. Its page header
// and footer are not used. When it is taller than the box, the band stretches and the
// elements below the box move down by as much.
struct SubReport {
    std::shared_ptr<const Report> report;
};

using Content =
    std::variant<StaticText, DataField, SumField, SystemField, Line, Shape, Picture, SubReport>;

// One item of a band. Positions in millimetres: left from the left margin (or from the
// sub-report's left edge), top from the top of the band.
struct Element {
    Content content;
    QRectF box;
    TextStyle style; // text elements only
    QString name;    // for band hooks
    bool visible = true;

    Element &named(const QString &elementName);
    bool isText() const;
    // Text of a static element; throws ReportError for other kinds.
    void setText(const QString &text);
};

Element text(const QRectF &box, const QString &text, const TextStyle &style = {});
Element field(const QRectF &box, const QString &fieldName, const TextStyle &style = {},
              const QString &format = {}, const DataSource *source = nullptr);
Element sum(const QRectF &box, const QString &fieldName, const TextStyle &style = {},
            const QString &format = {});
Element system(const QRectF &box, SystemValue value, const TextStyle &style = {});
Element line(const QRectF &box, Edge edge = Edge::Top, double widthPt = 0.75);
Element hline(double left, double top, double width, double widthPt = 0.75);
Element shape(const QRectF &box, const QColor &fill, const QColor &outline = {},
              double outlineWidthPt = 0.75, ShapeKind kind = ShapeKind::Rectangle);
Element picture(const QRectF &box, const QImage &image);
Element pictureField(const QRectF &box, const QString &fieldName,
                     const DataSource *source = nullptr);
Element subReport(const QRectF &box, std::shared_ptr<const Report> report);

} // namespace rpt
