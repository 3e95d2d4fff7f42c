#pragma once

#include "DataSource.h"
#include "ReportLayout.h"

#include <vector>

// The body of the Quadro 2 report over cdsQ2 (the first table), whose rows come ordered by
// QUADRO;SEQ;FONGRUPO;VINGRUPO;VINCODIGO;CODRE. Groups, outermost first: QUADRO (a page each,
// captions and the label ppLblTitulo repeated on every page, "SUBTOTAL DAS RECEITAS" at its end),
// TITULO (the section's title), FONGRUPO (kept on one page, its sums printed ahead in its header),
// VINGRUPO (no bands: it only ends the earmark codes of a group), VINCODIGO (sums ahead); one line
// per revenue; "TOTAL:" with the sums of every row at the end.
void MontaCorpoQuadro2(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas);
