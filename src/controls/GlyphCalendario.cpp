/*
 * Draws the built-in calendar picture and cuts strips of side-by-side images into single ones. The
 * number of images is worked out from the strip's proportions, so no count is passed along with a
 * glyph.
 */
#include "GlyphCalendario.h"

#include <QIcon>
#include <QPainter>

namespace {

// A calendar leaf: a coloured band with two rings on top, a white page with a 3 x 3 grid of days.
void desenhaFolha(QPainter &p, int x, const QColor &banda, const QColor &traco, const QColor &pagina)
{
    p.fillRect(x + 1, 2, 11, 10, pagina);
    p.fillRect(x + 1, 2, 11, 3, banda);
    p.setPen(traco);
    p.drawRect(x + 1, 2, 10, 10);
    p.drawPoint(x + 4, 1);
    p.drawPoint(x + 8, 1);
    // The dots start at x + 3, x + 6 and x + 9 and are two wide, so the last ends at x + 10, just
    // inside the border at x + 11.
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 3; ++coluna)
            p.fillRect(x + 3 + coluna * 3, 6 + linha * 2, 2, 1, traco);
}

} // namespace

QPixmap GlyphCalendarioPadrao()
{
    QPixmap glyph(26, 13);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    desenhaFolha(p, 0, QColor(176, 32, 32), QColor(32, 32, 64), Qt::white);
    desenhaFolha(p, 13, QColor(160, 160, 160), QColor(128, 128, 128), QColor(236, 236, 236));
    p.end();
    return glyph;
}

int NumeroImagensGlyph(const QPixmap &glyph)
{
    // 26 x 13 gives 2 images; 65 x 13 would give 5, over the limit, and counts as one wide image.
    if (glyph.isNull() || glyph.height() == 0 || glyph.width() % glyph.height() != 0)
        return 1;
    const int imagens = glyph.width() / glyph.height();
    return imagens >= 1 && imagens <= 4 ? imagens : 1;
}

QPixmap ImagemGlyph(const QPixmap &glyph, int indice)
{
    if (glyph.isNull())
        return glyph;
    const int imagens = NumeroImagensGlyph(glyph);
    const int largura = glyph.width() / imagens;
    if (indice < imagens)
        return glyph.copy(indice * largura, 0, largura, glyph.height());
    const QPixmap normal = glyph.copy(0, 0, largura, glyph.height());
    // QIcon derives the grey look from the normal image through the current style.
    return QIcon(normal).pixmap(normal.size(), QIcon::Disabled);
}
