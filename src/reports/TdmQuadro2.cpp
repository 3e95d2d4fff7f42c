/*
 * Ties the shared report module to record 2, which must exist.
 */
#include "TdmQuadro2.h"

TdmQuadro2::TdmQuadro2(Tdm &principal) : TdmRelatorioQuadro(*DiferencasDoQuadro(2), principal) {}
