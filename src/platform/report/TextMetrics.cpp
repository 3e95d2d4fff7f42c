#include "TextMetrics.h"

#include "ReportError.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace rpt {

namespace {

QString faceKey(const Font &font)
{
    return font.family + u'|' + QChar(font.bold ? u'b' : u'-') + QChar(font.italic ? u'i' : u'-') +
           QChar(font.underline ? u'u' : u'-');
}

QFont makeUnitFont(const Font &font)
{
    if (!QGuiApplication::instance())
        throw ReportError(QStringLiteral(
            "O gerador de relatórios precisa de uma aplicação gráfica (QGuiApplication) ativa."));
    QFont qfont(font.family);
    qfont.setPixelSize(kUnitPixelSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(true);
    return qfont;
}

// Fonts and metrics hold font-engine data that must go before the application does.
struct FontCache
{
    QHash<QString, QFont> fonts;
    QHash<QString, QFontMetricsF> metrics;
};

FontCache *fontCache = nullptr;

void dropFontCache()
{
    delete fontCache;
    fontCache = nullptr;
}

FontCache &cache()
{
    if (!fontCache) {
        fontCache = new FontCache;
        qAddPostRoutine(dropFontCache);
    }
    return *fontCache;
}

const QFontMetricsF &unitMetrics(const Font &font)
{
    auto &metrics = cache().metrics;
    const QString key = faceKey(font);
    auto found = metrics.constFind(key);
    if (found == metrics.constEnd())
        found = metrics.insert(key, QFontMetricsF(unitFont(font)));
    return found.value();
}

} // namespace

QFont unitFont(const Font &font)
{
    auto &fonts = cache().fonts;
    const QString key = faceKey(font);
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, makeUnitFont(font));
    return found.value();
}

double millimetresPerUnit(double pointSize)
{
    return pointSize * 25.4 / 72.0 / kUnitPixelSize;
}

double textWidth(const Font &font, const QString &text)
{
    return unitMetrics(font).horizontalAdvance(text) * millimetresPerUnit(font.pointSize);
}

double lineHeight(const Font &font)
{
    return unitMetrics(font).height() * millimetresPerUnit(font.pointSize);
}

double wrappedHeight(const Font &font, const QString &text, double width)
{
    const double scale = millimetresPerUnit(font.pointSize);
    const QRectF bounds = unitMetrics(font).boundingRect(QRectF(0, 0, width / scale, 1e9),
                                                          Qt::TextWordWrap, text);
    return bounds.height() * scale;
}

} // namespace rpt
