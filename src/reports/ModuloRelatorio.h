#pragma once

#include "TdmRelatorioQuadro.h"

#include <memory>

// The report data module of a Quadro for callers that pick the Quadro at run time (the quadros
// command); null while the Quadro has no printed report.
std::unique_ptr<TdmRelatorioQuadro> CriaModuloRelatorio(int quadro, Tdm &principal);
