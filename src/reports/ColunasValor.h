#pragma once

#include "ReportBand.h"

#include <array>

// The three amount columns of Quadros 1 and 2 (initial forecast, updated forecast, collected),
// right-aligned in the format of every amount. Each report places them at its own positions.
struct FaixaColuna
{
    double esquerda;
    double largura;
};
using PosicoesValores = std::array<FaixaColuna, 3>;

// The two-line bold captions ("Previsão Inicial" over "do Exercício", ...), lines at these tops.
void AdicionaTitulosValores(rpt::Band &banda, const PosicoesValores &posicoes, double topoPrimeira,
                            double topoSegunda);
// The amounts of the band's row.
void AdicionaValores(rpt::Band &banda, const PosicoesValores &posicoes, double topo);
// The bold sums over the band's rows: a group header's (computed ahead) or footer's, or all rows.
void AdicionaSomas(rpt::Band &banda, const PosicoesValores &posicoes, double topo);
