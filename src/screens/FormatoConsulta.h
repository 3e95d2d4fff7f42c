#pragma once

#include "Dinheiro.h"

#include <QDateTime>
#include <QString>

// Values of cdsConsulta as the screen and its export show them, with Brazilian separators
// whatever the machine's locale.
namespace FormatoConsulta
{

// "R$ 1.234,56"; a negative amount "-R$ 1.234,56".
QString moeda(Dinheiro valor);
// "1.234,56": an amount in a grid, without the currency sign.
QString valor(Dinheiro valor);
// "217.301": a count, grouped by thousands.
QString quantidade(qint64 n);
// "1234,56": decimal comma, no grouping, for spreadsheets.
QString decimal(Dinheiro valor);
// A DATAE text ("yyyy-MM-ddTHH:mm:ss", or a date alone) as the moment it stores, in UTC so that
// no local zone moves it; invalid for any other text.
QDateTime momento(const QString &dataIso);
// A DATAE text as "dd/mm/yyyy", with the time when it is not midnight.
QString data(const QString &dataIso);

} // namespace FormatoConsulta
