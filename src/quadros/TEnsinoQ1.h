#pragma once

#include "ContextoExecucao.h"
#include "DescricaoQuadro.h"
#include "MemTable.h"
#include "MontaLinhas.h"

#include <QString>

// Quadro 1: revenues from taxes and tax transfers, the base of the health application.
// Rows 2, 31, 40 and 50 carry the subtotals other Quadros read.
class TEnsinoQ1
{
public:
    // Fills an empty `CDS` (defining its columns on the first run) with the run's parameters and
    // leaves it in index order.
    static void GeraQuadro(mem::MemTable &CDS, ContextoExecucao &contexto);

    // The generator as data for a run ending at `dataFimSQL`: headings, the five sections with
    // their four passes each, the subtotals, in order.
    static DescricaoQuadro Descricao(const QString &dataFimSQL);

    // The columns of the result table, defined when the table has none yet.
    static void DefineColunas(mem::MemTable &CDS);
    // How a statement row becomes a detail row (match key, classification, title).
    static FormatoLinhas FormatoDetalhe();
};
