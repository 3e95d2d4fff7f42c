#pragma once

#include <QString>

// The Quadro 2 setting as the last opened Quadro screen read it
// (ConfiguracaoQuadro2::valorParaQuadros); the Quadro 2 run hands it to its generator.
extern QString ParametroQuadro2;
