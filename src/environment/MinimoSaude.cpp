/*
 * Converts the stored percentage to hundredths, 1500 to 10000 with both limits accepted. Empty
 * text gives the default without a warning; text that is unreadable or out of range gives 1500
 * plus a warning quoting it.
 */
#include "MinimoSaude.h"

#include "PastaConfiguracao.h"

MinimoSaude MinimoSaude::configurado()
{
    return deTexto(ArquivoConfiguracao().readString(QStringLiteral("MERIVON"), QStringLiteral("MINIMO_SAUDE")));
}

MinimoSaude MinimoSaude::deTexto(const QString &texto)
{
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return {};
    // A decimal comma is accepted: "17,5" is parsed as "17.5".
    const auto valor = Dinheiro::deTexto(QString(limpo).replace(QLatin1Char(','), QLatin1Char('.')));
    if (valor && *valor >= Dinheiro::deCentavos(1500) && *valor <= Dinheiro::deCentavos(10000))
        return {*valor, {}};
    return {Dinheiro::deCentavos(1500),
            QStringLiteral("Valor inválido em TELV.INI, seção MERIVON, chave MINIMO_SAUDE: \"%1\" (informe um "
                           "número entre 15 e 100, com até duas casas decimais). Será usado o mínimo de 15%.")
                .arg(limpo)};
}
