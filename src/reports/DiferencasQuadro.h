#pragma once

#include "DataSource.h"
#include "MolduraPagina.h"

#include <vector>

// Builds a report's body (groups, detail, summary) over the Quadro's result tables, given in the
// order of NomesTabelasQuadro, and sets the report's main data among them.
using MontaCorpoRelatorio = void (*)(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas);

// Everything that sets one Quadro's printed report apart; the run and the frame are shared.
struct DiferencasQuadro
{
    int quadro;
    MolduraQuadro moldura;
    MontaCorpoRelatorio montaCorpo;
};

// The differences of a Quadro's printed report; null for a number that is not a Quadro's.
const DiferencasQuadro *DiferencasDoQuadro(int quadro);
