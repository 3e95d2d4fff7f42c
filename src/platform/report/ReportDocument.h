#pragma once

#include "ReportElement.h"
#include "ReportStyle.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QWidget;

namespace rpt
{

class DataSource;

// Where a printed value came from: a field of one row of a data source, or the sum of a field
// over rows [firstRow, endRow) of one. The source is an identity only, never read through: the
// document may outlive it.
struct ValueOrigin {
    const DataSource *data = nullptr;
    QString field;
    int firstRow = 0;
    int endRow = 0;
    bool sum = false;
};

// Drawing items of a laid-out page, in millimetres from the paper's top-left corner.

// `font.family` is the installed face; the text already fits (see TextFit.h), except a
// number too wide even when shrunk, which is drawn whole past its box rather than cut.
struct TextItem {
    QRectF rect;
    QString text;
    Font font;
    Align align = Align::Left;
    bool wordWrap = false;
    QColor color = Qt::black;
    std::optional<ValueOrigin> origin; // data fields and sums only
};

struct LineItem {
    QPointF from;
    QPointF to;
    double widthPt = 0.75;
    QColor color = Qt::black;
};

struct ShapeItem {
    QRectF rect;
    ShapeKind kind = ShapeKind::Rectangle;
    QColor fill;
    QColor outline;
    double outlineWidthPt = 0.75;
};

// `rect` is where the image lands: already fitted to its box with the aspect kept.
struct ImageItem {
    QRectF rect;
    QImage image;
};

using Item = std::variant<TextItem, LineItem, ShapeItem, ImageItem>;

struct Page {
    std::vector<Item> items; // in drawing order
};

struct Document {
    QString title;
    QSizeF paper{297.0, 210.0};
    std::vector<Page> pages;
    // Set by whoever produced the report when its data can also go to a spreadsheet: writes it
    // at the given path, throwing std::exception with the user's message on failure. The
    // preview then offers "Exportar planilha…".
    std::function<void(const QString &path)> exportSpreadsheet;
    // Set by whoever produced the report when printed values can be traced to what makes them:
    // which values can, and what finds the trace of one (its origin and its text as printed).
    // Finding is long work that touches no widget (the preview runs it as its printing); it
    // returns what shows the trace over the preview, on the window's thread. The preview then
    // lets the user pick such a value with a double-click, or with the arrow keys and Enter.
    struct ValueTrace {
        using Show = std::function<void(QWidget *parent)>;
        std::function<bool(const ValueOrigin &)> accepts;
        std::function<Show(const ValueOrigin &, const QString &printed)> find;
        // Why a value it does not accept has nothing to show (said in the preview's status line
        // when the user double-clicks it); empty or unset: nothing is said.
        std::function<QString(const ValueOrigin &)> refusal;
    };
    ValueTrace traceValue;
};

} // namespace rpt
