#pragma once

#include <QString>
#include <vector>

// How the journal-lines grid shows one column of its table, and how it exports it.
enum class FormatoColuna {
    Texto,
    Inteiro, // right-aligned, a number in spreadsheets
    Data,    // a DATAE text shown dd/mm/aaaa, with the time when it is not midnight
    Valor    // an amount, 1.234,56, right-aligned; a number with two decimals in spreadsheets
};

struct ColunaGrade
{
    QString titulo;
    int campo = 0; // the table column it shows
    FormatoColuna formato = FormatoColuna::Texto;
    bool somada = false; // its total is shown under the grid (Valor columns only)
};

// The journal-line columns (LinhasDiario), with DEBIT and CREDI summed when `somaDebitoCredito`.
// A screen with further columns appends theirs.
std::vector<ColunaGrade> ColunasLancamentos(bool somaDebitoCredito);
