#pragma once

#include "MemTable.h"

#include <QString>
#include <QStringList>

// The journal lines behind a figure as a one-sheet .xlsx workbook: the heading lines `cabecalho`,
// the columns of the table (amounts as numbers with the amount format, dates dd/mm/aaaa), and a
// bold last row "TOTAL" with the total. Written beside the target and renamed when complete;
// throws ErroPlanilha otherwise.
void GravaPlanilhaLancamentos(const QString &arquivo, const QStringList &cabecalho, const mem::MemTable &lancamentos,
                              double total);
