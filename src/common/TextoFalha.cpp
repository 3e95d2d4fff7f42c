#include "TextoFalha.h"

#include <new>
#include <stdexcept>

QString TextoFalha(const std::exception &falha)
{
    if (dynamic_cast<const std::bad_alloc *>(&falha))
        return QStringLiteral("Memória insuficiente para concluir a operação.");
    // Every exception of this program keeps its user text, UTF-8, in what().
    const QString texto = QString::fromUtf8(falha.what());
    if (dynamic_cast<const std::logic_error *>(&falha))
        return QStringLiteral("Falha interna do programa: ") + texto;
    return texto;
}
