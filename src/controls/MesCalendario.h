#pragma once

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the calendar window, without widgets.

// The Sunday on or before the first day of the date's month: the date of the grid's first cell.
QDate InicioGrade(const QDate &ativa);

// The up-down of the header: `sentido` +1 or -1 month; with `ano` one year, with `decada` ten
// (decada wins). The day is cut to the new month's length.
QDate AvancaMes(const QDate &ativa, int sentido, bool ano, bool decada);

// Top-left corner of the calendar for a field whose client origin is at `origem` on the screen:
// below the field, left-aligned; flush with its right edge when it would pass the desktop's
// width, above it when it would pass the desktop's height.
QPoint PosicaoCalendario(const QPoint &origem, const QSize &campo, const QSize &calendario,
                         const QRect &desktop);
