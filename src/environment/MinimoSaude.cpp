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
    bool ok = false;
    const double valor = QString(limpo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && valor >= 15.0 && valor <= 100.0)
        return {valor, {}};
    return {15.0, QStringLiteral("Valor inválido em TELV.INI, seção MERIVON, chave MINIMO_SAUDE: \"%1\" (informe um "
                                 "número entre 15 e 100). Será usado o mínimo de 15%.")
                      .arg(limpo)};
}
