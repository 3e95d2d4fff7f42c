/*
 * Paints the small button by hand, taking the pressed state and the click signal from
 * QAbstractButton. The picture comes from ImagemGlyph according to the enabled state, and a glyph
 * change only schedules a repaint.
 */
#include "TEvBtnDateEdit.h"

#include "GlyphCalendario.h"

#include <QPainter>

TEvBtnDateEdit::TEvBtnDateEdit(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without its own cursor the button would show the text cursor of the line edit that holds it.
    setCursor(Qt::ArrowCursor);
}

void TEvBtnDateEdit::setGlyph(const QPixmap &glyph)
{
    FGlyph = glyph;
    update();
}

void TEvBtnDateEdit::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &cores = palette();
    const QRect r = rect();
    p.fillRect(r, cores.color(QPalette::Button));

    // Outer line: button face and window frame; inner line: highlight and shadow. Pressed: the
    // shadow on the top and left only.
    auto moldura = [&p](QRect caixa, const QColor &cimaEsquerda, const QColor &baixoDireita) {
        p.setPen(cimaEsquerda);
        p.drawLine(caixa.topLeft(), caixa.topRight());
        p.drawLine(caixa.topLeft(), caixa.bottomLeft());
        p.setPen(baixoDireita);
        // Drawn last, so the bottom-left and top-right corners take the second colour.
        p.drawLine(caixa.bottomLeft(), caixa.bottomRight());
        p.drawLine(caixa.topRight(), caixa.bottomRight());
    };
    const bool pressionado = isDown();
    if (pressionado) {
        // Pressed, a single dark line runs round all four sides and the inner line is left out.
        moldura(r, cores.color(QPalette::Dark), cores.color(QPalette::Dark));
    } else {
        moldura(r, cores.color(QPalette::Button), cores.color(QPalette::Shadow));
        moldura(r.adjusted(1, 1, -1, -1), cores.color(QPalette::Light), cores.color(QPalette::Dark));
    }

    const QPixmap imagem = ImagemGlyph(FGlyph, isEnabled() ? 0 : 1);
    if (imagem.isNull())
        return;
    // A 13 x 13 image in a 17 x 17 button starts at (2, 2), or at (3, 3) while pressed.
    QPoint canto((width() - imagem.width()) / 2, (height() - imagem.height()) / 2);
    if (pressionado)
        canto += QPoint(1, 1);
    p.drawPixmap(canto, imagem);
}
