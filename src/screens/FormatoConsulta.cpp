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

QString data(const QString &dataIso)
{
    const QDateTime quando = QDateTime::fromString(dataIso, Qt::ISODate);
    return quando.time() == QTime(0, 0) ? quando.toString(QStringLiteral("dd/MM/yyyy"))
                                        : quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace FormatoConsulta
