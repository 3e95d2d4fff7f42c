/*
 * Looks names up in fixed UTF-8 tables, so accents survive and no locale is consulted.
 */
#include "NomesData.h"

namespace {
const char *const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char *const kDiasSemana[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
} // namespace

QString NomeMes(int mes)
{
    // The number is not checked: it must be 1 to 12, hence LegendaMes needs a valid date.
    return QString::fromUtf8(kMeses[mes - 1]);
}

QString NomeCurtoDiaSemana(int dia)
{
    return QString::fromUtf8(kDiasSemana[dia - 1]);
}

QString LegendaMes(const QDate &data)
{
    QString legenda = NomeMes(data.month()) + QLatin1Char('/') + QString::number(data.year());
    // The a to z test suffices because each month name starts with an unaccented letter.
    if (legenda[0] >= QLatin1Char('a') && legenda[0] <= QLatin1Char('z'))
        legenda[0] = legenda[0].toUpper();
    return legenda;
}
