#pragma once

#include "TdmRelatorioQuadro.h"

// The report data module of Quadro 5: cdsQ5A (the revenue base), cdsQ5B (the constitutional minimum), cdsQ5C
// (the application) and their report "Anexo V".
class TdmQuadro5 : public TdmRelatorioQuadro
{
public:
    explicit TdmQuadro5(Tdm &principal);

    mem::MemTable &cdsQ5A() { return tabela(QStringLiteral("cdsQ5A")); }
    mem::MemTable &cdsQ5B() { return tabela(QStringLiteral("cdsQ5B")); }
    mem::MemTable &cdsQ5C() { return tabela(QStringLiteral("cdsQ5C")); }
};
