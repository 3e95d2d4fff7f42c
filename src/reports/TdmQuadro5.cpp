/*
 * Ties the shared report module to record 5, which must exist.
 */
#include "TdmQuadro5.h"

TdmQuadro5::TdmQuadro5(Tdm &principal) : TdmRelatorioQuadro(*DiferencasDoQuadro(5), principal) {}
