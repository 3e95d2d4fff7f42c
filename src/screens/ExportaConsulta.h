#pragma once

#include "Andamento.h"
#include "MemTable.h"

#include <QString>

// Saves the listed rows of cdsConsulta and their total as a CSV file that a spreadsheet opens as
// it is: UTF-8 with a byte-order mark, fields separated by ';', dates dd/mm/yyyy, amounts with a
// decimal comma, lines ending in CR LF, and a last line with "TOTAL" and the total. The file is
// written beside its target and renamed into place when complete; throws std::runtime_error
// (text in Portuguese, UTF-8) when it cannot be, and the target is then left as it was.
// `andamento`, when given, is told how far it got and asked whether to go on: a cancel
// (proc::OperacaoCancelada) leaves the target as it was too.
void ExportaConsultaCsv(const mem::MemTable &cds, Dinheiro total, const QString &caminho,
                        proc::Andamento *andamento = nullptr);
