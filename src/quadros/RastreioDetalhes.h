#pragma once

#include "DescricaoQuadro.h"
#include "FbAttachment.h"
#include "LinhasDiario.h"
#include "MemTable.h"

#include <QString>
#include <vector>

// The journal lines behind detail cells of a generator's result table, read from the passes that
// fed them: a line is listed for a cell exactly when a statement that fed the cell counted it,
// that is when it meets the pass's WHERE text (verbatim, with the statement's origin and joins)
// and falls in the group whose key is the row's.

// A detail cell counted into the figure: a row (position in the table's order), an amount column,
// and the sign the figure gives it.
struct ParcelaDetalhe
{
    int linha = 0;
    QString coluna;
    int sinal = 1;
};

// The table of lines behind a figure: the journal columns (LinhasDiario), then ORIGEM (the pass
// that counted the line) and VALOR (its signed contribution).
enum ColunaRastreio { ORIGEM = LinhasDiario::kColunas, VALOR };
void DefineColunasRastreio(mem::MemTable &lancamentos);

// Appends to `lancamentos` the lines of each parcel of `tabela`, which `gerador` computed: a line counted
// k times (a join that meets k rows) is listed k times; ORIGEM names the pass, VALOR is the line's
// contribution with the parcel's sign, or 0 with an ORIGEM that says why when the group's sum is
// null and so counts 0. Statements run read-only on `conexao`; throws fb::Error.
void RastreiaDetalhes(fb::Attachment &conexao, const DescricaoQuadro &gerador, const mem::MemTable &tabela,
                      const std::vector<ParcelaDetalhe> &parcelas, mem::MemTable &lancamentos);
