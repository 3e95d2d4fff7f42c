/*
 * Places the three amount columns in any band as captions, row values or sums. All three functions
 * walk the caller's positions and kColunas by the same index, so position 0 gets PREV_INICIAL, 1
 * PREV_ATUAL and 2 ACUMULADO. They only append elements, leaving the band's height and the choice
 * of tops to the caller.
 */
#include "ColunasValor.h"

#include "EstiloQuadros.h"

namespace {

struct ColunaValor
{
    const char *campo;
    const char *primeiraLinha;
    const char *segundaLinha;
};

// One entry per slot of PosicoesValores, in the same order. The loops are bounded by the
// positions, not by this table, so a larger PosicoesValores needs its new entry here too, or they
// would read past the end.
const ColunaValor kColunas[] = {
    {"PREV_INICIAL", "Previsão Inicial", "do Exercício"},
    {"PREV_ATUAL", "Previsão Atualizada", "do Exercício"},
    {"ACUMULADO", "Arrecadação", "até o Período"},
};

// Caption tops need at least this distance: 1.0 and 4.6 make the first line end exactly where the
// second begins.
constexpr double kAlturaTexto = 3.6;

QRectF caixa(const FaixaColuna &faixa, double topo)
{
    return {faixa.esquerda, topo, faixa.largura, kAlturaTexto};
}

} // namespace

void AdicionaTitulosValores(rpt::Band &banda, const PosicoesValores &posicoes, double topoPrimeira,
                            double topoSegunda)
{
    for (size_t i = 0; i < posicoes.size(); ++i) {
        // The captions carry accents, hence fromUtf8; the field names below are plain ASCII, where
        // fromLatin1 is enough.
        banda.add(rpt::text(caixa(posicoes[i], topoPrimeira), QString::fromUtf8(kColunas[i].primeiraLinha), estiloValor(true)));
        banda.add(rpt::text(caixa(posicoes[i], topoSegunda), QString::fromUtf8(kColunas[i].segundaLinha), estiloValor(true)));
    }
}

void AdicionaValores(rpt::Band &banda, const PosicoesValores &posicoes, double topo)
{
    for (size_t i = 0; i < posicoes.size(); ++i)
        banda.add(rpt::field(caixa(posicoes[i], topo), QString::fromLatin1(kColunas[i].campo), estiloValor(), kFormatoValor));
}

void AdicionaSomas(rpt::Band &banda, const PosicoesValores &posicoes, double topo)
{
    for (size_t i = 0; i < posicoes.size(); ++i)
        banda.add(rpt::sum(caixa(posicoes[i], topo), QString::fromLatin1(kColunas[i].campo), estiloValor(true), kFormatoValor));
}
