/*
 * Reads three secrets from the environment, each falling back to a built-in default and checked
 * for length and character set before it is returned. Nothing is cached here, so each call reads
 * and checks again.
 */
#include "ConfiguracaoSessao.h"

#include "ErroConfiguracao.h"
#include "VariavelAmbiente.h"

#include <algorithm>

namespace {

// A variable set to empty text counts as not set.
QString valorOuPadrao(const char *variavel, const char *padrao)
{
    const QString valor = LeVariavelAmbiente(QString::fromLatin1(variavel));
    return valor.isEmpty() ? QString::fromLatin1(padrao) : valor;
}

bool pontuacaoAscii(QChar c)
{
    return c.unicode() > 32 && c.unicode() < 127 && !c.isLetterOrNumber();
}

// Explicit ASCII ranges keep out accented capitals and non-Latin digits.
bool maiusculaOuAlgarismo(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString chave(const char *variavel, const char *padrao)
{
    const QString valor = valorOuPadrao(variavel, padrao);
    // The default passes through the same check; the message names the variable so the secret
    // stays out of it.
    if (valor.size() != 4 || !std::all_of(valor.begin(), valor.end(), pontuacaoAscii))
        throw ErroConfiguracao(QStringLiteral("A chave configurada em %1 deve ter 4 sinais de pontuação.")
                                   .arg(QString::fromLatin1(variavel)));
    return valor;
}

} // namespace

QString ConstanteAutenticacao()
{
    const QString valor = valorOuPadrao("TELV_SESSAO_CONSTANTE", "K7QX2M9RTB4WZ1HD8N");
    if (valor.size() != 18 || !std::all_of(valor.begin(), valor.end(), maiusculaOuAlgarismo))
        throw ErroConfiguracao(QStringLiteral(
            "A constante configurada em TELV_SESSAO_CONSTANTE deve ter 18 letras maiúsculas ou algarismos."));
    return valor;
}

QString ChavePadraoCriptografia()
{
    return chave("TELV_CHAVE_CRIPTO", "#%&*");
}

QString ChaveSessao()
{
    return chave("TELV_CHAVE_SESSAO", "^~!?");
}
