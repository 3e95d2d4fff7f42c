#pragma once

#include "ContextoExecucao.h"
#include "DataSource.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"
#include "ReportDocument.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A report's data source with the name of the result table it reads.
struct FonteNomeada
{
    const rpt::DataSource *fonte;
    QString tabela;
};

// What a Quadro's printed document hands to whoever traces its figures to the journal lines: the
// run's parameters, the report's data sources with their tables' names, copies of those tables in
// the same order, and the other Quadros the run computed on its way. The copies are shared so
// that they live as long as the document does.
struct FigurasDoDocumento
{
    int quadro = 0;
    ParametrosExecucao parametros;
    std::vector<FonteNomeada> fontes;
    std::shared_ptr<const std::vector<mem::MemTable>> tabelas;
    std::shared_ptr<const QuadrosIntermediarios> intermediarios;
};

// Makes a document's drill-down from its figures; the screens provide it (report building opens no
// window).
using RastreioDoDocumento = std::function<rpt::Document::ValueTrace(FigurasDoDocumento)>;
