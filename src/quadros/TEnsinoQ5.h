#pragma once

#include "ContextoExecucao.h"
#include "MemTable.h"

#include <vector>

// Quadro 5: the base of calculation (A), the constitutional minimum of 15% of it (B) and the
// health expense with own resources against the base (C). Reads no journal itself: it runs
// Quadros 1 and 3 into tables of its own and sums filtered subsets of them.
// A, B and C run in this order for one period: C divides by the two bases the last B kept.
class TEnsinoQ5
{
public:
    // The whole run: A, B and C in order on the run's context, C dividing by the bases B leaves
    // there. Each table is filled (its columns defined on the first run; the caller empties it).
    // Database errors of the Quadro 1 and 3 runs propagate.
    static void GeraQuadro(mem::MemTable &A, mem::MemTable &B, mem::MemTable &C, ContextoExecucao &contexto);

    // Each computes Quadro 1 (A, B) or Quadro 3 (C) with the run's parameters into a table of its
    // own. B sets `contexto.bases`; C reads them.
    static void GeraQuadroA(mem::MemTable &CDS, ContextoExecucao &contexto);
    static void GeraQuadroB(mem::MemTable &CDS, ContextoExecucao &contexto);
    static void GeraQuadroC(mem::MemTable &CDS, ContextoExecucao &contexto);

    // The columns of cdsQ5A, cdsQ5B and cdsQ5C, defined when the table has none yet.
    static void DefineColunasA(mem::MemTable &CDS);
    static void DefineColunasB(mem::MemTable &CDS);
    static void DefineColunasC(mem::MemTable &CDS);

    // How every figure of Quadro 5 comes from Quadros 1 and 3, as the generator uses it. Filters
    // are the in-memory table's filter expressions; sums are over the rows they let through.

    // cdsQ5A, a row each: VALOR1 the sum of PREV_ATUAL and VALOR2 the sum of ACUMULADO over the
    // Quadro 1 rows of `filtroQuadro1`, each rounded.
    struct LinhaReceita
    {
        const char *filtroQuadro1; // "SEQ = 0002": one subtotal row
        int ordem;
        const char *titulo;
    };
    static const std::vector<LinhaReceita> &LinhasReceita();

    // cdsQ5B's one row: VALOR1 = (sum of PREV_ATUAL) x 15 / 100 and VALOR2 = (sum of ACUMULADO)
    // x 15 / 100 over the Quadro 1 rows of this filter, each rounded (0 for a sum of 0); the two
    // sums rounded are the bases (BasesQuadro5).
    static constexpr char FiltroTotalReceitas[] = "SEQ = 0050";
    static constexpr int PercentualMinimo = 15;

    // cdsQ5C rows 1 to 3: EMPENHADO, LIQUIDADO and PAGO the sums over the Quadro 3 lines of
    // `filtroDespesas`, each rounded, beside its percentage of the collected base; row 1 also has
    // DOTACAO, the sum of ATUALIZADO over `filtroDotacao`, with its percentage of the forecast base.
    // Row 4 ("DESPESA LÍQUIDA DA SAÚDE") is row 1 rounded less row 2 less row 3, column by column,
    // each difference rounded, with its percentage of the collected base.
    struct LinhaDespesa
    {
        int ordem;
        const char *subgrupo;
        const char *titulo;
        const char *filtroDotacao; // nullptr: no DOTACAO
        const char *filtroDespesas;
    };
    static const std::vector<LinhaDespesa> &LinhasDespesa();
    static constexpr char TituloDespesaLiquida[] = "DESPESA LÍQUIDA DA SAÚDE";
};
