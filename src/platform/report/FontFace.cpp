/*
 * Measures and positions single-line text one UTF-16 code unit at a time, in units of a face set
 * at a fixed large pixel size. Callers enter through of(), which finds or builds the calling
 * thread's face; width() and glyphRun() then take their advances from glyph(), so the measured
 * width is the one drawn. That table fills from const methods without a lock, which holds as long
 * as a face stays on the thread that got it.
 */
#include "FontFace.h"

#include "ReportError.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QThread>

#include <memory>

namespace rpt
{

namespace
{

// The point size is not part of the key: 8 pt and 12 pt text of one family and style share a face,
// and the caller scales the result.
struct FaceKey {
    QString family;
    int style; // bold, italic, underline bits

    explicit FaceKey(const Font &font)
        : family(font.family),
          style((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0))
    {
    }
    bool operator==(const FaceKey &) const = default;
};

size_t qHash(const FaceKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.style);
}

// Faces hold font-engine data of the thread that made them, which must go before that thread's
// font data does: each thread has its own faces, the window's thread until the application ends,
// a worker's until it calls releaseThreadFontFaces.
using FaceCache = QHash<FaceKey, std::shared_ptr<const FontFace>>;
// A plain pointer, so a thread's end does not delete the faces by itself; null means none made
// yet.
thread_local FaceCache *faceCache = nullptr;

void dropFaceCache()
{
    delete faceCache;
    // Back to null so that a later of() builds a new cache. References that of() returned earlier
    // are dead from here on.
    faceCache = nullptr;
}

} // namespace

const FontFace &FontFace::of(const Font &font)
{
    if (!faceCache) {
        if (!QGuiApplication::instance())
            throw ReportError(QStringLiteral("O gerador de relatórios precisa de uma aplicação "
                                             "gráfica (QGuiApplication) ativa."));
        faceCache = new FaceCache;
        // Only the application's thread registers the clean-up, which Qt runs while the
        // application object is being destroyed.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            qAddPostRoutine(dropFaceCache);
    }
    const FaceKey key(font);
    auto found = faceCache->constFind(key);
    if (found == faceCache->constEnd())
        found = faceCache->insert(key, std::shared_ptr<const FontFace>(new FontFace(font)));
    // The reference outlives a rehash, since the hash holds pointers and the faces themselves do
    // not move.
    return *found.value();
}

// One table entry for each char16_t value, so glyph() can index without a bounds check.
FontFace::FontFace(const Font &font) : m_glyphs(0x10000)
{
    m_font = QFont(font.family);
    m_font.setPixelSize(kUnitPixelSize);
    m_font.setBold(font.bold);
    m_font.setItalic(font.italic);
    m_font.setUnderline(font.underline);
    // Hinting would round advances to the pixel grid, and they would no longer scale evenly to
    // other sizes.
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setKerning(false);
    m_raw = QRawFont::fromFont(m_font);
    const QFontMetricsF metrics(m_font);
    m_ascent = metrics.ascent();
    m_lineHeight = metrics.height();
}

const FontFace::Glyph &FontFace::glyph(char16_t character) const
{
    Glyph &glyph = m_glyphs[character];
    if (glyph.advance < 0.0) {
        const QList<quint32> indexes = m_raw.glyphIndexesForString(QString(QChar(character)));
        glyph.index = indexes.isEmpty() ? 0 : indexes.first();
        glyph.advance =
            m_raw.advancesForGlyphIndexes(QList<quint32>{glyph.index}, QRawFont::UseDesignMetrics)
                .value(0)
                .x();
    }
    return glyph;
}

double FontFace::width(const QString &text) const
{
    double width = 0.0;
    for (QChar character : text)
        width += glyph(character.unicode()).advance;
    return width;
}

QGlyphRun FontFace::glyphRun(const QString &text, QPointF origin) const
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    for (QChar character : text) {
        const Glyph &g = glyph(character.unicode());
        indexes.append(g.index);
        // The position is taken before advancing: from x = 0, advances of 500 and 600 put the
        // glyphs at 0 and 500 and end at 1100, which is what width() returns.
        positions.append(origin);
        origin.rx() += g.advance;
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    // The raw font carries no underline, so the run has to be told.
    run.setUnderline(m_font.underline());
    return run;
}

void releaseThreadFontFaces()
{
    dropFaceCache();
}

} // namespace rpt
