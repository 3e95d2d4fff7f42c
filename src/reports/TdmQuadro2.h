#pragma once

#include "TdmRelatorioQuadro.h"

// The report data module of Quadro 2: cdsQ2 and its report "Anexo II".
class TdmQuadro2 : public TdmRelatorioQuadro
{
public:
    explicit TdmQuadro2(Tdm &principal);

    mem::MemTable &cdsQ2() { return tabela(QStringLiteral("cdsQ2")); }
};
