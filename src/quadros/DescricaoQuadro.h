#pragma once

#include "ContextoExecucao.h"
#include "DescricaoPasso.h"
#include "MemTable.h"
#include "MontaLinhas.h"

#include <QString>
#include <vector>

// A Quadro's generator as data: its steps in order, the passes of each section, how a statement
// row becomes a result row, and the finished table's order. The generator runs it (MontaQuadro);
// the drill-down of a cell reads it to know what fed the cell, without a database:
// - a detail row of `formato`'s key was made or changed by the passes of the Secao steps, in the
//   order of `passos()`: the first pass of a section appends a row for each of its groups, the
//   later ones set their column on the first row with the group's key (or append one), the
//   Subtrai ones take their amount from it; the groups are those of the pass's verbatim
//   statement (`Passo::texto()`, its WHERE `Passo::condicao.texto()`), the group key columns
//   `formato.colunasChaveConsulta` with their expressions in `Passo::cabeca->item(coluna)`, the
//   amount `Passo::montante` (debits minus credits or the reverse; a null difference counts 0)
//   divided by the run's Escala and rounded to two decimals;
// - a Subtotal step writes into the row whose SEQ is its target the three amounts combined from
//   the rows of the SEQs in its expression (TotalizaLinha), on the values standing at that step;
// - a Cabecalho step appends a heading row without amounts.
struct EtapaQuadro
{
    enum class Tipo { Cabecalho, Secao, Subtotal };
    Tipo tipo = Tipo::Secao;
    // Cabecalho: QUADRO, SEQ and TITULO of the heading row. Secao: QUADRO and SEQ of its rows and
    // their title (Quadro 1: the prefix of each row's title). Subtotal: QUADRO and the target SEQ.
    Secao secao;
    std::vector<Passo> passos; // Secao: its passes in order
    QString expressao;         // Subtotal: over SEQ, each operand followed by its operator ("3+10+20+")
};

struct DescricaoQuadro
{
    FormatoLinhas formato;
    std::vector<EtapaQuadro> etapas;
    QString indice; // the finished table's row order, "QUADRO;SEQ;RECEITA"

    // Every pass of the Secao steps, in the order they run.
    std::vector<Passo> passos() const;
};

// Runs the steps on `CDS`, whose columns are defined: every pass through the run's choice of
// statements (ContextoExecucao::executa), headings and subtotals at their places between them;
// then sets the index. Database errors propagate; the rows made until then stay.
void MontaQuadro(mem::MemTable &CDS, const DescricaoQuadro &descricao, ContextoExecucao &contexto);
