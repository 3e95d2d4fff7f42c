#pragma once

#include "MemTable.h"
#include "ReportDocument.h"

#include <QByteArray>

struct RegistroCliente;

// The printout of the health minimum panel (printer, PDF, PNG): the Quadros' page frame with the
// entity and the fiscal year, the chart, the quarters' figures of the table of CalculaIndiceSaude
// and what the last quarter still lacks. One page.
rpt::Document DocumentoIndiceSaude(const mem::MemTable &indice, Dinheiro percentualMinimo,
                                   const RegistroCliente &cliente, const QByteArray &logo);
