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

// The client record of the tests, with a 240 x 120 logo (twice as wide as high).
rpt::ListDataSource clienteExemplo();

// The Quadro's report over `tabela`, its period and scale labels set as a run sets them.
rpt::Document relatorioDe(int quadro, const mem::MemTable &tabela, const QString &periodo = QStringLiteral("Período: 01/01/2024  até  31/03/2024"));
