#pragma once

#include "MemTable.h"
#include "TelaEspera.h"

#include <QDate>

class Tdm;

// The constitutional minimum quarter by quarter: for each quarter end of `ate`'s year up to `ate`
// that the last-journal check accepts, Quadro 5 as computed for that end (amounts in reais).
// `indice` gets the columns FIM ("AAAA-MM-DD"), BASE (the collected revenue base of Quadro 5),
// MINIMO (Arredonda of BASE x `percentualMinimo` / 100), the values of the row "DESPESA LÍQUIDA
// DA SAÚDE" (EMPENHADO, EMPENHADO_PER, LIQUIDADO, LIQUIDADO_PER, PAGO, PAGO_PER, as stored) and
// FALTA_PAGO (Arredonda of MINIMO - PAGO when positive, else 0); one row per accepted quarter.
// The journal's last date is read once, one wait screen covers the year, and with unified
// statements each statement shape reads the journal once for all the quarters (LeituraPorFins).
// Database errors propagate.
void CalculaIndiceSaude(Tdm &dm, const QDate &ate, Dinheiro percentualMinimo, mem::MemTable &indice,
                        FabricaTelaEspera &espera);
