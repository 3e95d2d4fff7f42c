#pragma once

#include "TdmRelatorioQuadro.h"

// The report data module of Quadro 1: cdsQ1 and its report "Anexo I".
class TdmQuadro1 : public TdmRelatorioQuadro
{
public:
    explicit TdmQuadro1(Tdm &principal);

    mem::MemTable &cdsQ1() { return tabela(QStringLiteral("cdsQ1")); }
};
