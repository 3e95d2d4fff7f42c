#pragma once

#include <QObject>

// While it lives, no user input reaches any widget or window of the program: keys, shortcuts,
// mouse, wheel, touch, and the window system's requests to close a window (close box, Alt+F4)
// are dropped, whichever window they were meant for. Painting, timers and other events go on.
// Lives on the window's thread, for the time of one long operation.
class BloqueioEntrada : public QObject
{
public:
    BloqueioEntrada();
    ~BloqueioEntrada() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
