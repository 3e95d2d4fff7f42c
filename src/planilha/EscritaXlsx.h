#pragma once

#include "LinhasFolha.h"

#include <QString>
#include <QStringList>
#include <vector>

// Writes `folhas` as an .xlsx workbook at `arquivo`: each sheet starts with the lines of
// `cabecalho` (the first bold), a blank row and the bold column captions, then its rows. Amounts
// are numbers with a two-decimal thousands format, percentages (stored as 18.5 for 18.5%) numbers
// with a percent format. The file is written beside the target and renamed when complete; on any
// failure nothing is left there and ErroPlanilha is thrown.
void EscreveXlsx(const QString &arquivo, const QStringList &cabecalho, const std::vector<FolhaMontada> &folhas);
