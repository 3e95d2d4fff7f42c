#pragma once

#include "TdmRelatorioQuadro.h"

#include <memory>

// The report data module of a Quadro for callers that pick the Quadro at run time (the quadros
// command); null for a number that is not a Quadro's.
std::unique_ptr<TdmRelatorioQuadro> CriaModuloRelatorio(int quadro, Tdm &principal);
