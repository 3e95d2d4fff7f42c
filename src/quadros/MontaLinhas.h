#pragma once

#include "ConsultaClasse.h"
#include "InstrucaoAgrupada.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// The section step that every generator shares: run one aggregate statement per amount column and
// turn its rows into result rows by locate-or-append on the Quadro's match key.

struct Secao
{
    int quadro = 0;
    int seq = 0;
    QString titulo;
};

enum class ModoPasso {
    Acrescenta, // first pass: always a new row
    Substitui,  // later passes: the column takes the amount
    Subtrai,    // deductions: the column loses the amount
};

struct Passo
{
    InstrucaoAgrupada instrucao; // its alias is the amount column of the statement
    QString colunaDestino;       // amount column of the result table
    ModoPasso modo = ModoPasso::Substitui;
};

// What differs from Quadro to Quadro in the rows a statement produces.
struct FormatoLinhas
{
    QString chave;                    // match key of the result table, e.g. "QUADRO;RECEITA"
    QStringList colunasChaveConsulta; // statement columns giving the key values after QUADRO
    QStringList colunasValor;         // amount columns of the table, 0 on a new row
    // Classification columns of a new row: table column <- statement column, copied as text with
    // an absent value as empty text.
    std::vector<std::pair<QString, QString>> copias;
    // TITULO of a new row, made from the section and the texts of `colunasTitulo`; the section's
    // own title when unset.
    QStringList colunasTitulo;
    std::function<QString(const Secao &, const QStringList &textos)> titulo;
};

// The amount as stored: divided by the scale, then rounded to two decimals.
double valorConvertido(const QVariant &valor, int escala);

// Turns the rows of one pass's statement into result rows.
void AplicaPasso(mem::MemTable &CDS, const fb::ResultSet &rs, const FormatoLinhas &formato, const Secao &secao,
                 const Passo &passo, int escala);

// The rows of each pass, all of them from one unified statement (passes of one shape, from any
// number of sections).
std::vector<fb::ResultSet> ResultadosUnificados(ConsultaClasse &consulta, const std::vector<Passo> &passos);

// The passes of a section in order: each its own statement, or all of them in one unified
// statement whose rows are then applied pass by pass as if each had run alone.
void MontaLinhas(mem::MemTable &CDS, ConsultaClasse &consulta, const FormatoLinhas &formato, const Secao &secao,
                 const std::vector<Passo> &passos, int escala, Instrucoes instrucoes);

struct SecaoComPassos
{
    Secao secao;
    std::vector<Passo> passos;
};

// MontaLinhas for each section in turn; unified, the passes of all the sections share one statement
// (they must have one shape), whose rows are then applied section by section, pass by pass.
void MontaSecoes(mem::MemTable &CDS, ConsultaClasse &consulta, const FormatoLinhas &formato,
                 const std::vector<SecaoComPassos> &secoes, int escala, Instrucoes instrucoes);
