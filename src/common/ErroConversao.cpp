/*
 * Holds the message twice: as UTF-8 for what() and as the QString given to the user.
 */
#include "ErroConversao.h"

ErroConversao::ErroConversao(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}
