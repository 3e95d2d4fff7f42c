#pragma once

#include "DiferencasQuadro.h"

// A Quadro's report: the shared page frame with the Quadro's annex label, title and layout
// text, and the Quadro's body. The sources are not owned and must outlive the report.
rpt::Report MontaRelatorioQuadro(const DiferencasQuadro &diferencas, const std::vector<const rpt::DataSource *> &tabelas,
                                 const rpt::DataSource &cliente);
