#pragma once

#include "MemTable.h"

#include <QString>

// What the last quarter of the table of CalculaIndiceSaude still lacks to reach the minimum
// `percentualMinimo`, in reais paid (FALTA_PAGO), as the panel and its printout say it:
// "Faltam R$ 12.999,08 ..." or "Mínimo atingido ...: falta R$ 0,00 ...". Empty without rows.
QString TextoFaltaMinimo(const mem::MemTable &indice, Dinheiro percentualMinimo);

// "R$ 1.234,56": an amount in reais in Brazilian format.
QString TextoReais(Dinheiro valor);
// "15%", "18,5%": the minimum's share as the accountant writes it.
QString TextoPercentualMinimo(Dinheiro percentual);
