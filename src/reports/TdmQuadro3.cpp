/*
 * Ties the shared report module to record 3, which must exist.
 */
#include "TdmQuadro3.h"

TdmQuadro3::TdmQuadro3(Tdm &principal) : TdmRelatorioQuadro(*DiferencasDoQuadro(3), principal) {}
