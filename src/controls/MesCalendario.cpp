/*
 * Pure date and rectangle calculations that keep no state.
 */
#include "MesCalendario.h"

#include "TextoData.h"

#include <algorithm>

QDate InicioGrade(const QDate &ativa)
{
    const QDate primeiro(ativa.year(), ativa.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to the front. 01/01/2000,
    // a Saturday, gives 7, so the grid starts six days earlier, on 26/12/1999.
    const int diaSemana = primeiro.dayOfWeek() % 7 + 1; // 1 = Sunday .. 7 = Saturday
    return primeiro.addDays(-(diaSemana - 1));
}

QDate AvancaMes(const QDate &ativa, int sentido, bool ano, bool decada)
{
    const int meses = decada ? 120 * sentido : ano ? 12 * sentido : sentido;
    // Counting months from year 0 lets the year carry by itself: 31/01/2000 one month back gives
    // 23999, which is 1999 and month 12; one month forward gives 29/02/2000.
    const int indice = ativa.year() * 12 + (ativa.month() - 1) + meses;
    const int novoAno = indice / 12;
    const int novoMes = indice % 12 + 1;
    return QDate(novoAno, novoMes, std::min(ativa.day(), DiasNoMes(novoMes, novoAno)));
}

QPoint PosicaoCalendario(const QPoint &origem, const QSize &campo, const QSize &calendario,
                         const QRect &desktop)
{
    int x = origem.x() - 2;
    if (origem.x() + calendario.width() > desktop.x() + desktop.width())
        x = origem.x() + campo.width() - calendario.width() - 2;
    int y = origem.y() + campo.height() - 3;
    if (origem.y() + calendario.height() > desktop.y() + desktop.height())
        y = origem.y() - calendario.height() - 2;
    return {x, y};
}
