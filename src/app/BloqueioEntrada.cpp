#include "BloqueioEntrada.h"

#include <QCoreApplication>
#include <QEvent>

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

} // namespace

BloqueioEntrada::BloqueioEntrada()
{
    QCoreApplication::instance()->installEventFilter(this);
}

BloqueioEntrada::~BloqueioEntrada()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BloqueioEntrada::eventFilter(QObject *objeto, QEvent *evento)
{
    // A close the program asks for itself goes on; the screens refuse it while they are busy.
    const bool pedidoDeFechar = evento->type() == QEvent::Close && evento->spontaneous();
    if (pedidoDeFechar || entradaDoUsuario(evento->type())) {
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
