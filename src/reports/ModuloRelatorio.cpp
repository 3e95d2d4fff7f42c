#include "ModuloRelatorio.h"

#include "TdmQuadro1.h"
#include "TdmQuadro2.h"

std::unique_ptr<TdmRelatorioQuadro> CriaModuloRelatorio(int quadro, Tdm &principal)
{
    switch (quadro) {
    case 1:
        return std::make_unique<TdmQuadro1>(principal);
    case 2:
        return std::make_unique<TdmQuadro2>(principal);
    default:
        return nullptr;
    }
}
