#pragma once

#include "MemTable.h"

#include <QString>

// Saves the listed rows of a table of journal rows (cdsConsulta, the lines behind a figure) and
// their total as a CSV file that a spreadsheet opens as it is: UTF-8 with a byte-order mark,
// fields separated by ';', the DATAE column as dd/mm/yyyy, amounts (its floating-point columns)
// with a decimal comma, lines ending in CR LF, and a last line with "TOTAL" in the next-to-last
// column and the total in the last one, the table's amount. The file is
// written beside its target and renamed into place when complete; throws std::runtime_error
// (text in Portuguese, UTF-8) when it cannot be, and the target is then left as it was.
void ExportaConsultaCsv(const mem::MemTable &cds, double total, const QString &caminho);
