#pragma once

#include "ConsultaClasse.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"

#include <QString>
#include <vector>

// Quadro 5: the base of calculation (A), the constitutional minimum of 15% of it (B) and the
// health expense with own resources against the base (C). Reads no journal itself: it runs
// Quadros 1 and 3 into tables of its own and sums filtered subsets of them.
// A, B and C run in this order for one period: C divides by the two bases the last B kept.
class TEnsinoQ5
{
public:
    // Copied into Quadro 1's and Quadro 3's own parameters before each of their runs.
    static inline ParametrosExecucao parametros;

    // The whole run: Quadro 1 computed once for A and B, Quadro 3 for C. Each table is filled
    // (its columns defined on the first run; the caller empties it). Database errors of the
    // Quadro 1 and 3 runs propagate.
    static void GeraQuadro(mem::MemTable &A, mem::MemTable &B, mem::MemTable &C, ConsultaClasse &cdsClasse);

    // A and B from a Quadro 1 table of the same period; C runs Quadro 3 itself.
    static void GeraQuadroA(mem::MemTable &CDS, const mem::MemTable &q1);
    static void GeraQuadroB(mem::MemTable &CDS, const mem::MemTable &q1);
    static void GeraQuadroC(mem::MemTable &CDS, ConsultaClasse &cdsClasse);

    // The columns of cdsQ5A, cdsQ5B and cdsQ5C, defined when the table has none yet.
    static void DefineColunasA(mem::MemTable &CDS);
    static void DefineColunasB(mem::MemTable &CDS);
    static void DefineColunasC(mem::MemTable &CDS);

    // What a row of cdsQ5A or cdsQ5C adds up, for the drill-down of its figures: rows of Quadro 1
    // (for A) or Quadro 3 (for C) chosen by a filter, each sum with its sign, in the Quadro's column
    // `coluna`. Empty for a row or column that sums nothing.
    struct Parcela
    {
        QString filtro;
        int sinal;
    };
    static std::vector<Parcela> ParcelasA(int linha);
    static QString ColunaQuadro1(const QString &colunaA); // VALOR1, VALOR2 -> PREV_ATUAL, ACUMULADO
    static std::vector<Parcela> ParcelasC(int linha, const QString &coluna);
    static QString ColunaQuadro3(const QString &colunaC); // DOTACAO -> ATUALIZADO; the expenses keep theirs

    // The collected base the last B run kept: the base of C's percentages.
    static double BaseArrecadacaoAtual() { return BaseArrecadacao; }

private:
    // Rounded totals of Quadro 1's total row, set by every B run; 0 until the first one, which
    // leaves C's percentages missing.
    static inline double BasePrevisao = 0.0;
    static inline double BaseArrecadacao = 0.0;
};
