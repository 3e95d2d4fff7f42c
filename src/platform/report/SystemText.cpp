/*
 * Formats a system value from page numbers and a print time supplied by the caller; it reads no
 * clock, so texts given the same time agree with each other.
 */
#include "SystemText.h"

namespace rpt
{

QString systemText(SystemValue value, int page, int pageCount, const QDateTime &printedAt)
{
    switch (value) {
    case SystemValue::PageNumber:
        return QString::number(page);
    case SystemValue::PageCount:
        return QString::number(pageCount);
    case SystemValue::PageNofM:
        return QStringLiteral("Página %1 de %2").arg(page).arg(pageCount);
    case SystemValue::PrintDate:
        return printedAt.toString(QStringLiteral("dd/MM/yyyy"));
    case SystemValue::PrintTime:
        return printedAt.toString(QStringLiteral("HH:mm:ss"));
    // Leaves the switch for the final return, which gives the function a result on every path.
    case SystemValue::PrintDateTime:
        break;
    }
    return printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

} // namespace rpt
