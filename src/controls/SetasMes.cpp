/*
 * Paints two arrow buttons in one widget and reports a step when one is pressed. FPressionada
 * holds the direction of the half that is down, -1 or 1, and 0 when none is; the press sets it,
 * the release clears it and painting reads it.
 */
#include "SetasMes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

SetasMes::SetasMes(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(30, 13);
}

QRect SetasMes::metade(int sentido) const
{
    // At 30 pixels wide the halves cover x 0 to 14 and 15 to 29.
    return sentido < 0 ? QRect(0, 0, width() / 2, height()) : QRect(width() / 2, 0, width() / 2, height());
}

void SetasMes::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &cores = palette();
    for (int sentido : {-1, 1}) {
        const QRect r = metade(sentido);
        p.fillRect(r, cores.color(QPalette::Button));
        const bool baixo = FPressionada == sentido;
        // Swapping the light and shadow edges makes the pressed half look sunken; its arrow also
        // moves one pixel right and down.
        p.setPen(cores.color(baixo ? QPalette::Shadow : QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(cores.color(baixo ? QPalette::Light : QPalette::Shadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());

        const QPoint centro = r.center() + (baixo ? QPoint(1, 1) : QPoint());
        QPolygon seta;
        if (sentido < 0)
            seta << centro + QPoint(-2, 0) << centro + QPoint(1, -3) << centro + QPoint(1, 3);
        else
            seta << centro + QPoint(2, 0) << centro + QPoint(-1, -3) << centro + QPoint(-1, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(cores.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawPolygon(seta);
        p.setBrush(Qt::NoBrush);
    }
}

void SetasMes::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FPressionada = metade(-1).contains(event->position().toPoint()) ? -1 : 1;
    update();
    // The step is sent on the press, once per press: holding the button does not repeat it.
    emit passo(FPressionada, event->modifiers());
}

void SetasMes::mouseReleaseEvent(QMouseEvent *)
{
    FPressionada = 0;
    update();
}
