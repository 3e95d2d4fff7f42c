#pragma once

#include "MemTable.h"

#include <QString>

namespace fb {
class Attachment;
}

// The result table of the conference query (cdsConsulta): BALCO, DATAE, FUNCAO, SUBFUNCAO,
// FONGRUPO, VINGRUPO, VINCODIGO, CATEC, NOME as texts and EMPENHADO as an amount. DATAE holds the
// entry's timestamp as the text "yyyy-MM-ddTHH:mm:ss", which sorts as the date does.
namespace CdsConsulta
{

enum Coluna { BALCO, DATAE, FUNCAO, SUBFUNCAO, FONGRUPO, VINGRUPO, VINCODIGO, CATEC, NOME, EMPENHADO, kColunas };

// Gives the table its columns when it has none.
void DefineColunas(mem::MemTable &cds);

// Replaces the table's rows with those of `sql` (the query's statement), run in its own
// read-committed transaction, in the statement's order. Repeated texts share one copy, so a
// whole year's groups fit in memory. Throws fb::Error (the table is then left empty).
void Carrega(fb::Attachment &conexao, const QString &sql, mem::MemTable &cds);

// SUM(EMPENHADO) over the loaded rows, added exactly in cents.
Dinheiro Total(const mem::MemTable &cds);

} // namespace CdsConsulta
