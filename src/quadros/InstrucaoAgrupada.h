#pragma once

#include "FbStatement.h"

#include <QString>
#include <vector>

// A grouped statement of one pass, in the shape every generator issues:
//   SELECT <chaves>, <montante> AS "<apelido>" <origem><condicao><cauda>
// `condicao` starts with WHERE (after blanks); `montante` sums columns with SUM(column).
struct InstrucaoAgrupada
{
    QString chaves;   // the grouped items, "P.CODRE, R.NOMRE"
    QString montante; // "CAST(SUM(P.DEBIT)-SUM(P.CREDI) AS NUMERIC(14,2))"
    QString apelido;
    QString origem;   // FROM and joins
    QString condicao; // " WHERE ..."
    QString cauda;    // GROUP BY, ORDER BY

    QString texto() const;
};

// One statement in place of several that share items, origin and tail and differ in their WHERE
// texts and amounts; the origin is the journal aliased P (with any joins) and the amounts sum its
// columns alone. The terms that every WHERE text has are required once; what each text requires
// besides becomes its branch. The journal is first summed per group of the journal columns that
// the items, joins and branches read, on the rows its own terms let through, and the joins and
// branches meet those groups rather than every row: `SUM(x)` turns into
// `SUM(CASE WHEN branch THEN group sum END)`, so a group keeps the NULL of a branch whose rows all
// carry NULL, and a count of the branch's rows tells whether the group exists for it at all.
// Throws std::invalid_argument for statements of different shapes or of another origin.
QString InstrucaoUnificada(const std::vector<InstrucaoAgrupada> &instrucoes);

// The rows of each original statement out of the unified one's result, in its order: the item
// columns and the branch's amount under the statement's own alias, for the groups its branch has.
std::vector<fb::ResultSet> SeparaInstrucoes(const fb::ResultSet &unificado, const std::vector<InstrucaoAgrupada> &instrucoes);
