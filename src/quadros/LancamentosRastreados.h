#pragma once

#include "FbStatement.h"
#include "MemTable.h"

#include <QString>
#include <QStringList>

// The table of journal lines behind a figure ("lancamentos"): the journal's own columns BALCO,
// CODRE, DATAE, IE, DEBIT, CREDI, FONGRUPO, VINGRUPO, VINCODIGO, CDFUNCAO, CDSUBFUNCAO, CDCATEC,
// FICHA_DES and PKEMP, then ORIGEM (the pass that counted the line) and VALOR (its signed
// contribution). DATAE is the text "AAAA-MM-DDTHH:MM:SS"; amounts are numbers.
namespace LancamentosRastreados
{

// The journal columns, as P.<name> items of a statement.
const QStringList &ColunasDiario();

void DefineColunas(mem::MemTable &tabela);

// Appends a line: its journal columns are those of `linha` from `primeiraColuna` on, in
// ColunasDiario() order, as a statement read them.
void Acrescenta(mem::MemTable &tabela, const fb::Row &linha, int primeiraColuna, const QString &origem,
                double valor);

// The sum of VALOR, added exactly in cents.
double Total(const mem::MemTable &tabela);

} // namespace LancamentosRastreados
