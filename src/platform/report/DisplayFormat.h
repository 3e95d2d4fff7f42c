#pragma once

#include <QString>
#include <QVariant>

namespace rpt
{

// Text of a value as the report prints it, always with Brazilian separators whatever the
// machine's locale. A null value prints nothing.
//
// Number formats follow the "positive;negative;zero" picture language: `#` optional digit,
// `0` required digit, `,` thousands grouping, `.` decimal point; text around the picture is
// copied ("0.00 %" prints 16 as "16,00 %"). Without a negative section a minus is put in
// front. The sign is taken after rounding, so -0.001 prints "0,00", not "-0,00".
// An amount (Dinheiro) is rounded from its exact decimal value; a double from its exact binary
// form (0.005 prints "0,01", 1.005 "1,00").
// Non-numeric values ignore the format: dates print dd/MM/yyyy, texts as they are.
QString formatValue(const QVariant &value, const QString &format = {});

bool isNullValue(const QVariant &value);
bool isNumericValue(const QVariant &value);

} // namespace rpt
