#pragma once

#include "DescricaoPasso.h"
#include "FbStatement.h"

#include <QString>
#include <vector>

// One statement in place of the statements of several passes that share a head (items, joins,
// tail) and differ in their WHERE terms and amounts. The terms that every pass has are required
// once; what each pass requires besides becomes its branch. The journal is first summed per
// group of the journal columns that the items, joins and branches read, on the lines its own
// terms let through; that derived table is aliased P again, so the items, joins and terms apply
// to it as written. Each amount's SUM(column) becomes SUM(CASE WHEN branch THEN group sum END),
// so a group keeps the NULL of a branch whose lines all carry NULL, and a count of the branch's
// lines tells whether the group exists for it at all.
// Throws std::invalid_argument for passes of different heads, or none.
QString InstrucaoUnificada(const std::vector<Passo> &passos);

// The rows of each pass out of the unified statement's result, in its order: the item columns
// and the branch's amount under the pass's own amount name, for the groups its branch has.
std::vector<fb::ResultSet> SeparaInstrucoes(const fb::ResultSet &unificado, const std::vector<Passo> &passos);
