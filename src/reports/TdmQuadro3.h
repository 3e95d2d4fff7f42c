#pragma once

#include "TdmRelatorioQuadro.h"

// The report data module of Quadro 3: cdsQ3 and its report "Anexo III".
class TdmQuadro3 : public TdmRelatorioQuadro
{
public:
    explicit TdmQuadro3(Tdm &principal);

    mem::MemTable &cdsQ3() { return tabela(QStringLiteral("cdsQ3")); }
};
