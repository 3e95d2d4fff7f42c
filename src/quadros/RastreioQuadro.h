#pragma once

#include "ConsultaClasse.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"

#include <QString>
#include <map>
#include <vector>

// The drill-down of a printed figure of a Quadro: every journal line that makes it up, with the pass
// that counted it and its signed contribution. Reading only: nothing is written to the database.

// A figure: the sum of an amount column over rows [primeira, fim) of a result table (one row for a
// cell, a group's rows for a sum the report prints over them). Rows are positions in the table's
// order.
struct FiguraQuadro
{
    QString tabela;
    int primeira = 0;
    int fim = 1;
    QString coluna;
};

struct ResultadoRastreio
{
    mem::MemTable lancamentos; // see DefineColunasRastreio
    Dinheiro valor; // the figure as the Quadro gives it, in its scale
    Dinheiro total; // the sum of VALOR, in reais
    int escala = 1;
    QString nota; // said beside the figure when it is traced through another one (cdsQ5B)
    int arredondamentos = 0; // stored values rounded on the way from the lines to the figure
};

// The lines counted by one pass (ORIGEM) and the sum of their contributions.
struct ParteOrigem
{
    QString origem;
    int linhas = 0;
    Dinheiro soma;
};

// The lines of a trace gathered by ORIGEM, in the order each pass first appears.
std::vector<ParteOrigem> ResumoPorOrigem(const mem::MemTable &lancamentos);

// Whether the lines' total, in reais, differs from a figure in thousands only by the rounding of
// the values it is made of (each stored value rounded to the cent of a thousand).
bool DifereSoPeloArredondamento(const ResultadoRastreio &r);

// Traces the figure of Quadro `quadro` whose result tables, computed under `parametros`, are
// `tabelas` (by name). A detail cell lists the lines of the passes that fed it; a subtotal the lines
// of its operand rows with their signs; a Quadro 5 figure those of the Quadro 1 or 3 figures it
// comes from: those the run left in `tabelas` ("cdsQ1", "cdsQ3", see QuadrosIntermediarios), else
// computed again on `consulta` under the same parameters; a cdsQ5B amount the lines of
// the cdsQ5A total it is 15% of, with a note saying so. Throws ErroRastreio for a figure that is
// not a sum of lines or does not exist, fb::Error for database faults.
ResultadoRastreio Rastreia(int quadro, const ParametrosExecucao &parametros,
                           const std::map<QString, const mem::MemTable *> &tabelas, const FiguraQuadro &figura,
                           ConsultaClasse &consulta, fb::Attachment &conexao);
