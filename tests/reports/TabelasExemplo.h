#pragma once

#include "ListDataSource.h"
#include "MemTable.h"
#include "ReportDocument.h"

#include <QVariant>

// Result tables shaped as the generators leave them, filled by hand, and the report of a Quadro
// laid out over them.

struct LinhaQ1
{
    int seq;
    QString receita; // empty: heading or subtotal row
    QString titulo;
    QVariant previsaoInicial, previsaoAtualizada, acumulado;
};
mem::MemTable tabelaQ1(const std::vector<LinhaQ1> &linhas);

struct LinhaQ2
{
    int seq;
    QString titulo, fongrupo, fongrupoDesc, vingrupo, vincodigo, vincodigoNome, codre, nomre;
    double previsaoInicial, previsaoAtualizada, acumulado;
};
// Columns of cdsQ2, rows in its index order (QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE).
mem::MemTable tabelaQ2(const std::vector<LinhaQ2> &linhas);

struct LinhaQ3
{
    int quadro; // 1 typical, 2 atypical subfunctions
    QString subfuncao, funcaoNome, fongrupo, fongrupoDesc, vingrupo, vincodigo, vincodigoNome, catec, nome;
    double inicial, atualizado, empenhado, liquidado, pago;
};
// Columns of cdsQ3 (function 10, modality 90, each section's title), rows in its index order.
mem::MemTable tabelaQ3(const std::vector<LinhaQ3> &linhas);

struct ReceitaQ5
{
    QString titulo;
    QVariant valor1, valor2;
};
struct AplicacaoQ5
{
    QString subgrupo, titulo;
    QVariant dotacao, dotacaoPer, empenhado, empenhadoPer, liquidado, liquidadoPer, pago, pagoPer;
};
struct TabelasQ5
{
    mem::MemTable a, b, c;
};
// cdsQ5A with the revenue rows, cdsQ5B with its one row of the minimum, cdsQ5C with the rows given.
TabelasQ5 tabelasQ5(const std::vector<ReceitaQ5> &receitas, const QVariant &minimo1, const QVariant &minimo2,
                    const std::vector<AplicacaoQ5> &aplicacao);

// The client record of the tests, with a 240 x 120 logo (twice as wide as high).
rpt::ListDataSource clienteExemplo();

// The Quadro's report over `tabela`, its period and scale labels set as a run sets them.
const QString kPeriodoExemplo = QStringLiteral("Período: 01/01/2024  até  31/03/2024");
rpt::Document relatorioDe(int quadro, const mem::MemTable &tabela, const QString &periodo = kPeriodoExemplo);
// The same over several tables, in the order the Quadro names them.
rpt::Document relatorioDe(int quadro, const std::vector<const mem::MemTable *> &tabelas,
                          const QString &periodo = kPeriodoExemplo);
