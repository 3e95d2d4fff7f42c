#pragma once

#include "ReportElement.h"

#include <QDateTime>

namespace rpt
{

// Text of a system value on page `page` (from 1) of `pageCount`; "Página 2 de 5" for PageNofM.
QString systemText(SystemValue value, int page, int pageCount, const QDateTime &printedAt);

} // namespace rpt
