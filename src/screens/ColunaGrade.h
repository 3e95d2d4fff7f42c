#pragma once

#include <QString>
#include <vector>

// How a grid (ModeloGrade) shows one column of its table, and how it exports it.
enum class FormatoColuna {
    Texto,
    Inteiro, // right-aligned, a number in spreadsheets
    Data,    // a DATAE text shown dd/mm/aaaa, with the time when it is not midnight
    Valor,   // an amount, 1.234,56, right-aligned; a number with two decimals in spreadsheets
    Moeda    // an amount as currency, R$ 1.234,56, right-aligned; exported as Valor
};

// Whether a column of this format holds an amount (Valor or Moeda).
inline bool DeValor(FormatoColuna formato)
{
    return formato == FormatoColuna::Valor || formato == FormatoColuna::Moeda;
}

struct ColunaGrade
{
    QString titulo;
    int campo = 0; // the table column it shows
    FormatoColuna formato = FormatoColuna::Texto;
    bool somada = false; // its total is shown under the grid (amount columns only)
    bool rotuloDoTotal = false; // the exports' total line says "TOTAL" here (else in the first column)
};

// The journal-line columns (LinhasDiario), with DEBIT and CREDI summed when `somaDebitoCredito`.
// A screen with further columns appends theirs.
std::vector<ColunaGrade> ColunasLancamentos(bool somaDebitoCredito);

// The conference query's columns (CdsConsulta), titled by their names: DATAE a date, EMPENHADO
// currency and summed, its total labelled in NOME.
std::vector<ColunaGrade> ColunasConsulta();
