/*
 * The base class gets UTF-8 for what(); mensagem() returns the original QString.
 */
#include "ErroConfiguracao.h"

ErroConfiguracao::ErroConfiguracao(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}
