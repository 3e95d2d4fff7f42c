#pragma once

#include "ConsultaClasse.h"
#include "MemTable.h"
#include "MontaLinhas.h"
#include "ParametrosExecucao.h"
#include "RastreioDetalhes.h"

#include <utility>
#include <vector>

// Quadro 1: revenues from taxes and tax transfers, the base of the health application.
// Rows 2, 31, 40 and 50 carry the subtotals other Quadros read.
class TEnsinoQ1
{
public:
    static inline ParametrosExecucao parametros;

    // Fills an empty `CDS` (defining its columns on the first run) and leaves it in index order.
    static void GeraQuadro(mem::MemTable &CDS, ConsultaClasse &cdsClasse);

    // The columns of the result table, defined when the table has none yet.
    static void DefineColunas(mem::MemTable &CDS);
    // How a statement row becomes a detail row (match key, classification, title).
    static FormatoLinhas FormatoDetalhe();
    // Every pass of every section under `p`, in the order they run.
    static std::vector<PassoDaSecao> Passos(const ParametrosExecucao &p);
    // The subtotal steps in the order they run: target SEQ and expression.
    static std::vector<std::pair<int, QString>> Subtotais();
};
