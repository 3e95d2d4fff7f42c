#pragma once

#include "DataSource.h"
#include "ReportLayout.h"

#include <vector>

// The body of the Quadro 5 report over cdsQ5A, cdsQ5B and cdsQ5C (in this order); cdsQ5C is the
// main data. One group on QUADRO whose header holds, side by side, the revenue base (cdsQ5A, with
// its "Total") and the constitutional minimum (cdsQ5B, "TOTAL (15%)"), and under them the heading
// of the expense block, which moves down as far as the taller of the two grows. Then the groups
// GRUPO (kept on one page) and SUBGRUPO (its header hidden when the subgroup is blank) and one line
// per row of cdsQ5C: amounts centred, each with its share of the base ("0.00 %"), a missing value
// printed empty.
void MontaCorpoQuadro5(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas);
