/*
 * Holds back user input for the whole program through an event filter on the application object,
 * in place from construction to destruction. An event for the free widget goes straight through;
 * of the rest, user input and the window system's close requests are dropped and other events go
 * on. Presses of the moving keys are queued on the way, and the destructor posts them to the
 * widget that had the focus at construction.
 */
#include "BloqueioEntrada.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>

namespace {

bool entradaDoUsuario(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Only these keys are replayed later; an Enter or a letter typed during the wait is lost.
bool teclaDeMover(int tecla)
{
    switch (tecla) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The widget window a close request was sent to: the request reaches the platform's window first.
QWidget *janelaDe(QObject *objeto)
{
    if (auto *widget = qobject_cast<QWidget *>(objeto))
        return widget->window();
    if (auto *janela = qobject_cast<QWindow *>(objeto))
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == janela)
                return w;
    // A platform window that belongs to no widget: its close request is still dropped, but nobody
    // is told.
    return nullptr;
}

} // namespace

BloqueioEntrada::BloqueioEntrada(QWidget *livre, std::function<void(QWidget *)> pedidoDeFechar)
    : m_livre(livre), m_foco(QApplication::focusWidget()), m_pedidoDeFechar(std::move(pedidoDeFechar))
{
    QCoreApplication::instance()->installEventFilter(this);
}

BloqueioEntrada::~BloqueioEntrada()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (!m_foco)
        return;
    // Posted, not sent, so the widget handles them back in the event loop and not inside this
    // destructor. Down pressed twice gives four events, as the real releases were dropped.
    for (const Tecla &t : m_adiantadas) {
        QCoreApplication::postEvent(m_foco, new QKeyEvent(QEvent::KeyPress, t.tecla, t.modificadores));
        QCoreApplication::postEvent(m_foco, new QKeyEvent(QEvent::KeyRelease, t.tecla, t.modificadores));
    }
}

bool BloqueioEntrada::livre(const QObject *objeto) const
{
    // With no free widget, or once it is destroyed, all windows are blocked. The isAncestorOf test
    // below stops at window borders, so a dialog opened from the free widget is blocked too.
    if (!m_livre)
        return false;
    // The window system's input reaches the platform window first, then the widget.
    if (const auto *widget = qobject_cast<const QWidget *>(objeto))
        return widget == m_livre || m_livre->isAncestorOf(widget);
    return objeto == m_livre->windowHandle();
}

bool BloqueioEntrada::eventFilter(QObject *objeto, QEvent *evento)
{
    if (livre(objeto))
        return QObject::eventFilter(objeto, evento);
    // A close the program asks for itself goes on; the screens refuse it while they are busy.
    const bool pedidoDeFechar = evento->type() == QEvent::Close && evento->spontaneous();
    if (pedidoDeFechar && m_pedidoDeFechar)
        if (QWidget *janela = janelaDe(objeto))
            m_pedidoDeFechar(janela);
    if (pedidoDeFechar || entradaDoUsuario(evento->type())) {
        // Dropped here, at its first receiver, a key is seen once.
        if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            if (teclaDeMover(tecla->key()))
                m_adiantadas.push_back({tecla->key(), tecla->modifiers()});
        }
        // A close event starts out accepted, which its sender takes as consent, so stopping its
        // delivery alone would not keep the window open.
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
