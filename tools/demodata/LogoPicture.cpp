/*
 * Paints a small shield with a green band and a red cross into an image in memory and encodes it
 * as BMP bytes.
 */
#include "LogoPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace demo {

QByteArray LogoPicture::bmp()
{
    constexpr int size = 96;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter's life before the image is converted, so that all drawing is
        // finished by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);

        QPainterPath shield;
        shield.moveTo(14, 10);
        shield.lineTo(82, 10);
        shield.lineTo(82, 50);
        shield.cubicTo(82, 70, 64, 82, 48, 90);
        shield.cubicTo(32, 82, 14, 70, 14, 50);
        shield.closeSubpath();
        painter.setPen(QPen(QColor(0x12, 0x3a, 0x6b), 3));
        painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
        painter.drawPath(shield);

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2e, 0x8b, 0x3e));
        painter.drawRect(QRectF(16, 12, 64, 12));

        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(40, 32, 16, 44));
        painter.drawRect(QRectF(26, 46, 44, 16));
        painter.setBrush(QColor(0xc6, 0x28, 0x28));
        // Each red bar lies 3 pixels inside its white one, which leaves a white outline: 40 to 56
        // across becomes 43 to 53.
        painter.drawRect(QRectF(43, 35, 10, 38));
        painter.drawRect(QRectF(29, 49, 38, 10));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace demo
