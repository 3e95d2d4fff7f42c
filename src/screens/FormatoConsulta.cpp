/*
 * Formats amounts, counts and dates as text through fixed patterns. Dates take two steps: momento
 * reads the stored text strictly, and data prints the result.
 */
#include "FormatoConsulta.h"

#include "DisplayFormat.h"

#include <QDateTime>

namespace FormatoConsulta
{

QString moeda(Dinheiro valor)
{
    return rpt::formatValue(QVariant::fromValue(valor), QStringLiteral("R$ #,##0.00"));
}

QString valor(Dinheiro valor)
{
    return rpt::formatValue(QVariant::fromValue(valor), QStringLiteral("#,##0.00"));
}

QString quantidade(qint64 n)
{
    return rpt::formatValue(QVariant::fromValue(n), QStringLiteral("#,##0"));
}

QString decimal(Dinheiro valor)
{
    return rpt::formatValue(QVariant::fromValue(valor), QStringLiteral("0.00"));
}

// "2024-03-05T14:30:00" splits into its first 10 characters, the date, and what follows the T at
// index 10, the time. With another character there, such as a space, the time is invalid and so is
// the whole result.
QDateTime momento(const QString &dataIso)
{
    const QDate dia = QDate::fromString(dataIso.left(10), Qt::ISODate);
    QTime hora(0, 0); // a date alone is its midnight
    if (dataIso.size() > 10)
        hora = dataIso[10] == QLatin1Char('T') ? QTime::fromString(dataIso.mid(11), Qt::ISODate) : QTime();
    return dia.isValid() && hora.isValid() ? QDateTime(dia, hora, Qt::UTC) : QDateTime();
}

// A text that momento rejects comes out empty, since an invalid QDateTime prints as nothing.
QString data(const QString &dataIso)
{
    const QDateTime quando = momento(dataIso);
    return quando.time() == QTime(0, 0) ? quando.toString(QStringLiteral("dd/MM/yyyy"))
                                        : quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace FormatoConsulta
