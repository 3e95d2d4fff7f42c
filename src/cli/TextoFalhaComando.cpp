/*
 * Words a failure by its dynamic type: an fb::Error goes through TraducaoErroIB, anything else
 * through TextoFalha.
 */
#include "TextoFalhaComando.h"

#include "FbError.h"
#include "TextoFalha.h"
#include "TrataErroIB.h"

QString TextoFalhaComando(const std::exception &falha)
{
    const auto *servidor = dynamic_cast<const fb::Error *>(&falha);
    QString texto = servidor ? TraducaoErroIB(*servidor).texto : TextoFalha(falha);
    // Each CR is replaced on its own, so "\r\r" becomes an empty line between two messages.
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
