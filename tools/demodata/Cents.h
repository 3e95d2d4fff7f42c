#pragma once

#include <QString>
#include <QtGlobal>

namespace demo {

// Amounts travel to the database as the exact decimal text of a count of cents ("-1234.05"), which
// the server converts to NUMERIC(14,2) without any binary rounding.
QString centsText(qint64 cents);

} // namespace demo
