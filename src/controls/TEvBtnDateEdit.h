#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The flat calendar button inside the date edit: never takes the focus from the field, draws a
// raised two-line frame when not pressed and the glyph's normal or disabled image.
class TEvBtnDateEdit : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TEvBtnDateEdit(QWidget *parent);

    void setGlyph(const QPixmap &glyph);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap FGlyph;
};
