#pragma once

#include "PlanilhaQuadro.h"
#include "Tdm.h"

#include <QString>

// The period label of a Quadro's report: "Período: <início>  até  <fim>", texts as the screen
// shows them.
QString TextoPeriodo(const QString &dataIniText, const QString &dataFimText);

// The heading of a Quadro's spreadsheet, taken from what its printed page shows: the client's
// name, the annex and the report's first title line, the period label and the value scale.
CabecalhoPlanilha CabecalhoPlanilhaQuadro(int quadro, const RegistroCliente &cliente, const QString &periodo,
                                          int escala);
