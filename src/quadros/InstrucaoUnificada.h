#pragma once

#include "DescricaoPasso.h"
#include "FbStatement.h"

#include <QDate>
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
//
// `passos` are those of a run ending at one of the period ends `fins` (in ascending order); the
// journal is read up to the last end: the end-date term (TermoWhere::dataFinal) that all the
// passes have is written as that midnight in a typed literal. With more than one end, one
// statement gives the passes at every end, and every pass must have that term: each group is also
// split by the first end whose bound its lines meet, and every amount and count is written once
// per end over the groups of that end and the ends before it, so each end keeps its own bound.
// The head's joins by a near-unique key (CabecaPassos::porChave) whose key is unique in its table
// (JuncaoPorChave::chaveDaTabela in `chavesUnicas`) are made on the groups, which are then summed
// again over what is read from the joined rows instead of the key; with several ends, those groups
// hold each period's sums as columns up to that sum, and are split by period after it.
// Throws std::invalid_argument for passes of different heads, or none, or several ends with
// passes lacking the end-date term.
QString InstrucaoUnificada(const std::vector<Passo> &passos, const std::vector<QDate> &fins = {},
                           const QStringList &chavesUnicas = {});

// The rows of each pass out of the unified statement's result, in its order: the item columns
// and the branch's amount under the pass's own amount name, for the groups its branch has; one
// set per period end (`fins` ends, 1 for a statement of one end), indexed [end][pass].
std::vector<std::vector<fb::ResultSet>> SeparaInstrucoes(const fb::ResultSet &unificado,
                                                         const std::vector<Passo> &passos, size_t fins = 1);
