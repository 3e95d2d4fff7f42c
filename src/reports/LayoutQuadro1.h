#pragma once

#include "DataSource.h"
#include "ReportLayout.h"

#include <vector>

// The body of the Quadro 1 report over cdsQ1 (the first table): one group on QUADRO, a page
// each, with the column captions repeated on every page; one line per row in the table's order,
// bold unless the first ten characters of TITULO are blanks (headings and subtotals are
// indented less than the detail rows). The subtotals are rows of the data: no summary band.
void MontaCorpoQuadro1(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas);
