#pragma once

#include "ConsultaClasse.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"
#include "RastreioDetalhes.h"

#include <vector>

#include <QString>

// Quadro 2: revenues earmarked for health, by source group, earmark and revenue code.
// Every row is a detail row; the report computes the sums.
class TEnsinoQ2
{
public:
    static inline ParametrosExecucao parametros;

    // `tipo` is the stored Quadro 2 setting ("O" or "C"); the forecasts come from the budget
    // accounts whatever it holds, so it does not change the result.
    static void GeraQuadro(mem::MemTable &CDS, const QString &tipo, ConsultaClasse &cdsClasse);

    // The columns of the result table, defined when the table has none yet.
    static void DefineColunas(mem::MemTable &CDS);
    // How a statement row becomes a row (match key, classification).
    static FormatoLinhas FormatoLinha();
    // Every pass of every section under `p`, in the order they run.
    static std::vector<PassoDaSecao> Passos(const ParametrosExecucao &p);
};
