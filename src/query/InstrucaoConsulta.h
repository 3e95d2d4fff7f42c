#pragma once

#include "FiltrosConsulta.h"

#include <QString>

// The statement of the conference query: the journal grouped by account, date and budget
// classification, with the filter clauses appended in their fixed order and shapes.
//
// Typed texts enter the clauses as SQL literals: an apostrophe is doubled, so it stays a
// character of the text; '%' and '_' keep their LIKE meaning. The function and subfunction
// texts, compared unquoted as numbers, must be whole numbers (digits only); otherwise
// FiltroInvalido names the field and nothing is built.
namespace InstrucaoConsulta
{

// The clauses the filters add, each beginning with " AND"; empty without filters.
QString MontaFiltro(const FiltrosConsulta &filtros);
// The whole statement: base, filter clauses, GROUP BY and ORDER BY.
QString MontaInstrucao(const FiltrosConsulta &filtros);

} // namespace InstrucaoConsulta
