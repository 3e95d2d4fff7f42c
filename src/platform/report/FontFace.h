#pragma once

#include "ReportStyle.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>

#include <vector>

namespace rpt
{

// One installed face (family, weight, slant, underline) at a fixed unit pixel size, without
// hinting. Single-line text is measured and drawn from the same per-character glyphs and
// advances, kept after first use: no shaping per text, so measuring is exact and drawing
// does not have to lay the text out again. Kerning and ligatures are not applied, which
// suits report columns of names and figures.
class FontFace
{
public:
    static constexpr int kUnitPixelSize = 1000;

    // The face for `font` (its family must be installed, see installedFace), made for the
    // calling thread: on the window's thread kept for the application's life, on another thread
    // until releaseThreadFontFaces. Throws ReportError without a QGuiApplication.
    static const FontFace &of(const Font &font);

    const QFont &font() const { return m_font; }
    double ascent() const { return m_ascent; }
    double lineHeight() const { return m_lineHeight; }

    // In unit pixels.
    double width(const QString &text) const;
    // The text's glyphs with the baseline at `origin`.
    QGlyphRun glyphRun(const QString &text, QPointF origin) const;

private:
    struct Glyph {
        quint32 index = 0;
        double advance = -1.0; // < 0: not looked up yet
    };

    explicit FontFace(const Font &font);
    const Glyph &glyph(char16_t character) const;

    QFont m_font;
    QRawFont m_raw;
    double m_ascent = 0.0;
    double m_lineHeight = 0.0;
    mutable std::vector<Glyph> m_glyphs; // by UTF-16 code unit
};

// Lets the faces of the calling thread go; a thread other than the window's that measured or
// drew report text calls it before it ends.
void releaseThreadFontFaces();

} // namespace rpt
