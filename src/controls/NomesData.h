#pragma once

#include <QDate>
#include <QString>

// Portuguese month and weekday names for the calendar, whatever the machine's locale.

// "janeiro" .. "dezembro" for 1..12.
QString NomeMes(int mes);
// "dom", "seg", .. "sáb" for 1 (Sunday) .. 7 (Saturday).
QString NomeCurtoDiaSemana(int dia);
// The calendar's header, "mmmm/yyyy" with the first letter in upper case: "Janeiro/2000".
QString LegendaMes(const QDate &data);
