#pragma once

#include <QPixmap>

// The built-in picture of the calendar button: 26 x 13, a normal and a disabled 13 x 13 image
// side by side.
QPixmap GlyphCalendarioPadrao();

// Images in a glyph: width / height when that divides exactly and is at most 4, else 1.
int NumeroImagensGlyph(const QPixmap &glyph);

// Image `indice` (0 normal, 1 disabled, ...) of a glyph; a disabled image the glyph lacks is made
// grey from the normal one.
QPixmap ImagemGlyph(const QPixmap &glyph, int indice);
