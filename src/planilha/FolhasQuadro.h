#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// How a Quadro's result tables appear in its spreadsheet: one sheet per table, with the columns,
// group headings, footers and totals of the printed report, so that the sheet reads as the page.

enum class TipoColuna { Texto, Valor, Percentual, Data };

struct ColunaFolha
{
    QString titulo;         // the printed caption; empty when the page shows none
    QStringList campos;     // a text column joins its fields with `separador`; a number has one
    TipoColuna tipo = TipoColuna::Texto;
    double largura = 16.0;  // in characters
    QString separador = QStringLiteral(" ");
    QString campoTitulo;    // when set, the caption is this field of the table's first row
};

// A group of the printed report. Its bold heading row is printed when `campo` changes (or an
// outer group breaks): the heading fields joined by blanks in column `coluna`, with the group's
// sums of the amount columns when `somasTitulo`. A non-empty `rodape` adds a bold footer row
// after the group, with the sums when `somasRodape`.
struct QuebraFolha
{
    QString campo;
    QStringList titulo;
    int coluna = 0;
    bool somasTitulo = false;
    QString rodape;
    bool somasRodape = false;
    bool omiteEmBranco = false; // no heading when the heading text is blank
};

struct FolhaQuadro
{
    QString tabela; // cdsQ1, ...
    QString nome;   // the sheet's name
    std::vector<ColunaFolha> colunas;
    std::vector<QuebraFolha> quebras; // outermost first
    bool negritoPeloTitulo = false;   // detail rows bold as LinhaQuadro1EmNegrito says
    QString total;                    // a bold last row with the sums of all rows, when set
    bool totalComSomas = true;
};

// The sheets of a Quadro (1, 2, 3 or 5), in the order of its result tables; empty for another.
const std::vector<FolhaQuadro> &FolhasDoQuadro(int quadro);

// Quadro 1 prints its headings and subtotals bold: they carry at most seven leading blanks in
// TITULO, the detail rows eleven.
bool LinhaQuadro1EmNegrito(const QString &titulo);
