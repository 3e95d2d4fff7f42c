#pragma once

#include "DataSource.h"
#include "ReportLayout.h"

#include <vector>

// The body of the Quadro 3 report over cdsQ3 (the first table), whose rows come ordered by
// QUADRO;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;MODALIDADE. The column headings sit in
// the page header, on every page. Groups, outermost first: QUADRO (a page each), SUBFUNCAO,
// FONGRUPO (kept on one page), VINGRUPO (no bands) and VINCODIGO, each header with the five sums of
// its rows printed ahead; one line per expense line, every second one over a grey band; "TOTAL:"
// with the sums of every row at the end.
void MontaCorpoQuadro3(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas);
