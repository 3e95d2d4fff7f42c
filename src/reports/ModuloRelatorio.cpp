/*
 * Maps a Quadro number to a new module bound to the given Tdm; the caller owns the result, and 4,
 * like other unlisted numbers, gives null.
 */
#include "ModuloRelatorio.h"

#include "TdmQuadro1.h"
#include "TdmQuadro2.h"
#include "TdmQuadro3.h"
#include "TdmQuadro5.h"

std::unique_ptr<TdmRelatorioQuadro> CriaModuloRelatorio(int quadro, Tdm &principal)
{
    switch (quadro) {
    case 1:
        return std::make_unique<TdmQuadro1>(principal);
    case 2:
        return std::make_unique<TdmQuadro2>(principal);
    case 3:
        return std::make_unique<TdmQuadro3>(principal);
    case 5:
        return std::make_unique<TdmQuadro5>(principal);
    default:
        return nullptr;
    }
}
