/*
 * Keeps the message twice: UTF-8 for what(), QString for mensagem().
 */
#include "ErroCriptografia.h"

ErroCriptografia::ErroCriptografia(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}
