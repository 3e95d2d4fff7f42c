/*
 * Ties the shared report module to record 1, which must exist.
 */
#include "TdmQuadro1.h"

TdmQuadro1::TdmQuadro1(Tdm &principal) : TdmRelatorioQuadro(*DiferencasDoQuadro(1), principal) {}
