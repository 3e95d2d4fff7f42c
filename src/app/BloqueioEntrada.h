#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

// While it lives, no user input reaches any widget or window of the program but `livre` and its
// children (the wait screen with its "Cancelar"): keys, shortcuts, mouse, wheel, touch, and the
// window system's requests to close a window (close box, Alt+F4, a logout) are dropped, whichever
// window they were meant for; a request to close is handed to `pedidoDeFechar` with the window
// it was meant for. Painting, timers and other events go on. The moving keys (arrows, Page
// Up/Down, Home, End) typed meanwhile are kept and handed, in order, to the widget that had the
// focus when it was made, once it dies, as if typed ahead. Lives on the window's thread, for the
// time of one long operation.
class BloqueioEntrada : public QObject
{
public:
    explicit BloqueioEntrada(QWidget *livre = nullptr, std::function<void(QWidget *)> pedidoDeFechar = {});
    ~BloqueioEntrada() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool livre(const QObject *objeto) const;

    struct Tecla
    {
        int tecla;
        Qt::KeyboardModifiers modificadores;
    };
    QPointer<QWidget> m_livre;
    QPointer<QWidget> m_foco;
    std::function<void(QWidget *)> m_pedidoDeFechar;
    std::vector<Tecla> m_adiantadas;
};
