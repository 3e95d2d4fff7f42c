#pragma once

#include "MemTable.h"
#include "RastreioQuadro.h"

#include <QString>

// How the drill-down names a printed figure: the row's title and the column's heading, as the
// report shows them.

// The title of the figure's row, or, for a sum over several rows, "Soma: " and what those rows
// have in common as the report groups them ("Total" when they are the whole table).
QString TituloDaFigura(const mem::MemTable &tabela, const FiguraQuadro &figura);

// The heading of the figure's column in its report, its two lines joined by a blank.
QString CabecalhoDaColuna(const QString &tabela, const QString &coluna);

// Why a printed value of the column has no journal lines, said when the user asks for them; empty
// when there is nothing worth saying (a title, a code).
QString MotivoSemLancamentos(const QString &tabela, const QString &coluna);
