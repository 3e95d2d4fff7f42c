#pragma once

#include <QColor>
#include <QString>

namespace rpt
{

enum class Align { Left, Center, Right };

// A face as the layout names it; printer faces ("Roman 20cpi", "Arial") are mapped to
// installed equivalents when the document is laid out (see FontFaces.h).
struct Font {
    QString family = QStringLiteral("Arial");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font &) const = default;
};

struct TextStyle {
    Font font;
    Align align = Align::Left;
    // Wrapped text grows downwards to show every line; its band stretches with it.
    bool wordWrap = false;
    QColor color = Qt::black;
};

} // namespace rpt
