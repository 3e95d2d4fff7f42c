#pragma once

#include "DescricaoPasso.h"

#include <QString>
#include <array>
#include <vector>

// The revenue Quadros (1 and 2) share four passes: initial forecast, updated forecast, collected and
// deductions, each a statement of the Quadro's head with its own amount and WHERE text.
struct FormaReceita
{
    const CabecaPassos *cabeca;
    bool nuloComoZero;             // Quadro 2 writes COALESCE(...,0) around its amounts
    const char *apelidoAtualizado; // alias of the updated forecast's amount
};

// WHERE texts of a section, in pass order: initial forecast, updated forecast, collected, deductions.
using WheresReceita = std::array<CondicaoFixa, 4>;

// The four passes of a section for the run's end date, those without a WHERE text left out.
std::vector<Passo> PassosReceita(const FormaReceita &forma, const WheresReceita &wheres, const QString &dataFimSQL);
