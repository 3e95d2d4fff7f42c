#pragma once

#include "MemTable.h"

#include <QImage>
#include <QSize>

class QChart;

// The chart of the health minimum panel over the table of CalculaIndiceSaude: for each quarter
// end, the net health expense committed, liquidated and paid as percentages of the revenue base
// (bars "Empenhado", "Liquidado", "Pago"; a missing percentage counts as 0) and the minimum
// `percentualMinimo` as a line across them. Numbers in Brazilian format. The caller owns it.
QChart *CriaGraficoIndice(const mem::MemTable &indice, Dinheiro percentualMinimo);

// The same chart drawn on a white picture of `tamanho` logical pixels, `escala` device pixels
// to each (for print and files, independent of the panel's size on screen).
QImage ImagemGraficoIndice(const mem::MemTable &indice, Dinheiro percentualMinimo, const QSize &tamanho, qreal escala);

// "1º trimestre" for the quarter ending on FIM ("AAAA-MM-DD").
QString NomeTrimestre(const QString &fim);
