#pragma once

#include "FbAttachment.h"
#include "MemTable.h"
#include "MontaLinhas.h"

#include <QString>
#include <vector>

// The journal lines behind detail cells of a generator's result table, read from the passes that
// fed them: a line is listed for a cell exactly when a statement that fed the cell counted it,
// that is when it meets the pass's WHERE text (verbatim, with the statement's origin and joins)
// and falls in the group whose key is the row's.

// One pass of a generator, as it ran: the section it belongs to and the pass itself.
struct PassoDaSecao
{
    Secao secao;
    Passo passo;
};

// What the trace reads of a generator: how statement rows became result rows, and every pass of
// every section in the order they ran.
struct GeradorRastreavel
{
    FormatoLinhas formato;
    std::vector<PassoDaSecao> passos;
};

// A detail cell counted into the figure: a row (position in the table's order), an amount column,
// and the sign the figure gives it.
struct ParcelaDetalhe
{
    int linha = 0;
    QString coluna;
    int sinal = 1;
};

// Appends to `lancamentos` (see LancamentosRastreados) the lines of each parcel: a line counted
// k times (a join that meets k rows) is listed k times; ORIGEM names the pass, VALOR is the line's
// contribution with the parcel's sign, or 0 with an ORIGEM that says why when the group's sum is
// null and so counts 0. Statements run read-only on `conexao`; throws fb::Error.
void RastreiaDetalhes(fb::Attachment &conexao, const GeradorRastreavel &gerador, const mem::MemTable &tabela,
                      const std::vector<ParcelaDetalhe> &parcelas, mem::MemTable &lancamentos);
