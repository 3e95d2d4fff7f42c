/*
 * Keeps the message twice, as UTF-8 for what() and as QString.
 */
#include "ErroPlanilha.h"

ErroPlanilha::ErroPlanilha(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}
