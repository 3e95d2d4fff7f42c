#pragma once

#include <QWidget>

// The calendar's horizontal up-down, 30 x 13: the left half goes back a month, the right half
// forward; the keyboard modifiers held at the click travel with it (Shift: a year, Ctrl: ten).
class SetasMes : public QWidget
{
    Q_OBJECT
public:
    explicit SetasMes(QWidget *parent);

signals:
    void passo(int sentido, Qt::KeyboardModifiers modificadores);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect metade(int sentido) const;

    int FPressionada = 0;
};
