/*
 * Expands one revenue section into its ordered passes, pairing a fixed table of amounts, target
 * columns and modes with the caller's WHERE texts by index.
 */
#include "MontaLinhasReceita.h"

std::vector<Passo> PassosReceita(const FormaReceita &forma, const WheresReceita &wheres, const QString &dataFimSQL)
{
    using Saldo = Montante::Saldo;
    const QString acumulado = QStringLiteral("ACUMULADO");
    struct Forma
    {
        Montante montante;
        QString colunaDestino;
        ModoPasso modo;
    };
    // The order matters: the first pass appends rows, the next two overwrite cells found by key,
    // and the last subtracts from the ACUMULADO the third left, so it has to come after it.
    const std::array<Forma, 4> formas = {{
        {{Saldo::DebitoMenosCredito, forma.nuloComoZero, QStringLiteral("PREVISAO")}, QStringLiteral("PREV_INICIAL"),
         ModoPasso::Acrescenta},
        {{Saldo::DebitoMenosCredito, forma.nuloComoZero, QString::fromUtf8(forma.apelidoAtualizado)},
         QStringLiteral("PREV_ATUAL"), ModoPasso::Substitui},
        {{Saldo::CreditoMenosDebito, forma.nuloComoZero, acumulado}, acumulado, ModoPasso::Substitui},
        {{Saldo::CreditoMenosDebito, forma.nuloComoZero, acumulado}, acumulado, ModoPasso::Subtrai},
    }};
    std::vector<Passo> passos;
    for (size_t i = 0; i < formas.size(); ++i)
        if (!wheres[i].vazia())
            passos.push_back({forma.cabeca, formas[i].montante, wheres[i].com(dataFimSQL), formas[i].colunaDestino,
                              formas[i].modo});
    return passos;
}
