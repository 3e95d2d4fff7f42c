#pragma once

#include "ColumnDef.h"

#include <QVariant>
#include <optional>

namespace mem
{

// The integral value of v: integers, integral doubles and texts of digits; nothing otherwise.
std::optional<qint64> toInteger(const QVariant &v);

// The numeric value of v: numbers and numeric texts (C locale); nothing otherwise.
std::optional<double> toFloat(const QVariant &v);

// v as the column stores it: Integer as qint64, Float as double, Text as QString cut to the
// column's size. A null value stays null. Throws mem::Error when v does not fit the column.
QVariant storedValue(const ColumnDef &column, const QVariant &v);

} // namespace mem
