/*
 * Reads and writes one configuration key, locating the file again for each access. Only
 * valorParaQuadros supplies the fallback; valorGravado leaves an absent value empty, so callers
 * can tell it apart.
 */
#include "ConfiguracaoQuadro2.h"

#include "PastaConfiguracao.h"

namespace
{

const QString kSecao = QStringLiteral("MERIVON");
const QString kChave = QStringLiteral("QUADRO2");

} // namespace

QString ConfiguracaoQuadro2::valorGravado()
{
    return ArquivoConfiguracao().readString(kSecao, kChave);
}

void ConfiguracaoQuadro2::grava(const QString &valor)
{
    ArquivoConfiguracao().writeString(kSecao, kChave, valor);
}

QString ConfiguracaoQuadro2::valorParaQuadros()
{
    const QString valor = valorGravado();
    return valor.isEmpty() ? QStringLiteral("O") : valor;
}
