#pragma once

#include "ContextoExecucao.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"
#include "ReportDocument.h"

#include <QString>
#include <memory>
#include <vector>

class FabricaTelaEspera;
class Mensagens;
class Tdm;

// The preview's drill-down of a Quadro's printed figures. It takes the amounts of the result
// tables (and cdsQ5B's two, traced through the cdsQ5A total they are 15% of) and, for one of them,
// finds its journal lines (long work, run as the preview's printing is) and then opens
// "Lançamentos que compõem o valor". `fontes` are the report's data sources with their tables'
// names; `tabelas` the run's copies of those tables in the same order, and `intermediarios` the
// other Quadros it computed on its way, kept as long as the document is; `principal` (connection and statement runner) outlives the preview, as do
// `mensagens`, where the screen's exports report, and `espera`, which runs them. Failures are shown
// through the exception screen.
struct FonteNomeada
{
    const rpt::DataSource *fonte;
    QString tabela;
};

rpt::Document::ValueTrace RastreioDaPrevia(int quadro, const ParametrosExecucao &parametros,
                                           std::vector<FonteNomeada> fontes,
                                           std::shared_ptr<const std::vector<mem::MemTable>> tabelas,
                                           std::shared_ptr<const QuadrosIntermediarios> intermediarios, Tdm &principal,
                                           Mensagens &mensagens, FabricaTelaEspera &espera);
