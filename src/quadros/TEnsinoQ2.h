#pragma once

#include "ContextoExecucao.h"
#include "DescricaoQuadro.h"
#include "MemTable.h"

#include <QString>

// Quadro 2: revenues earmarked for health, by source group, earmark and revenue code.
// Every row is a detail row; the report computes the sums.
class TEnsinoQ2
{
public:
    // `tipo` is the stored Quadro 2 setting ("O" or "C"); the forecasts come from the budget
    // accounts whatever it holds, so it does not change the result.
    static void GeraQuadro(mem::MemTable &CDS, const QString &tipo, ContextoExecucao &contexto);

    // The generator as data for a run ending at `dataFimSQL`: its two sections and their passes.
    static DescricaoQuadro Descricao(const QString &dataFimSQL);

    // The columns of the result table, defined when the table has none yet.
    static void DefineColunas(mem::MemTable &CDS);
};
