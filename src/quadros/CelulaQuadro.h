#pragma once

#include <QString>
#include <QStringList>

namespace mem {
class MemTable;
}

// A figure of a Quadro as the trace takes it: a result table by the name the quadros command prints
// (cdsQ1 ... cdsQ5C), a row by its position in the table's order (from 0) and an amount column.
struct CelulaQuadro
{
    QString tabela;
    int linha = 0;
    QString coluna;
};

// The amount columns of a result table: its floating-point columns that are not percentages.
QStringList ColunasDeValor(const QString &tabela);

// Whether a column holds percentages (computed from amounts, never a sum of lines).
bool ColunaPercentual(const QString &coluna);
// The amount column a percentage column is the share of ("EMPENHADO" for "EMPENHADO_PER").
QString ColunaDoPercentual(const QString &coluna);

// Whether the column of the table holds amounts made of journal lines.
bool ColunaRastreavel(const QString &tabela, const QString &coluna);

// Checks a table and column of Quadro `quadro` before anything runs; throws ErroRastreio, with the
// message that says what to ask instead, for a table that is not the Quadro's, a column it does
// not have, a text, number or percentage column, and for cdsQ5B, whose two amounts are 15% of the
// revenue total (the message names the cdsQ5A figure that total is).
void VerificaColuna(int quadro, const QString &tabela, const QString &coluna);

// Checks the row of a computed table: throws ErroRastreio when the table has no such row or the
// cell is empty (a title row).
void VerificaLinha(const mem::MemTable &tabela, const CelulaQuadro &celula);

// cdsQ5B's `coluna` (VALOR1 or VALOR2) is 15% of the total of the same column of cdsQ5A (rows 1
// to 3): the note that goes with the trace of that total, in the window and in the command's
// message.
QString NotaMinimo(const QString &coluna);
