#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The date texts of the date edit, without any widget: what a typed text means, how a partial date
// is completed and how a date is shown. `hoje` is passed in so that the caller decides the clock.

// The separator of the Brazilian settings; "." typed in the field becomes this.
inline constexpr QChar SeparadorData = QLatin1Char('/');

// Day, month and year as read from a text; zero where nothing was typed.
struct PartesData
{
    int dia = 0;
    int mes = 0;
    int ano = 0;
};

// Days of `mes` (1..12) in `ano`; February has 29 in a leap year.
int DiasNoMes(int mes, int ano);

// Any typed text as "dd/mm/yyyy": only digits and separators count, missing fields are zero, a
// short year takes its leading digits from this year (or from the year a century ago when
// `overCentury` is set and the typed year is above it and shorter than three digits).
QString NormalizeDateText(const QString &texto, int overCentury, const QDate &hoje);

// Reads a normalized text (an 8-character text has a two-digit year of this century).
PartesData LeDataNormalizada(const QString &texto, const QDate &hoje);
// No digit from 1 to 9.
bool DataEmBranco(const QString &texto);
bool DataValida(const PartesData &partes);
// The date of a normalized text; null when blank or invalid.
QDate ValorDataNormalizada(const QString &texto, const QDate &hoje);

// Fills in what is missing of a normalized text that is not blank: year, month and day 0 from
// today, a month above 12 as 12, a day past the month's end as its last day. The result in the
// display format.
QString CompleteDateText(const QString &normalizado, bool century, const QDate &hoje);

// "dd/mm/yyyy", or "dd/mm/yy" without century.
QString FormataData(const QDate &data, bool century);
