#pragma once

#include "ColumnDef.h"
#include "Dinheiro.h"

#include <QVariant>
#include <optional>

namespace mem
{

// The integral value of v: integers, integral doubles and texts of digits; nothing otherwise.
std::optional<qint64> toInteger(const QVariant &v);

// The numeric value of v: numbers and numeric texts (C locale); nothing otherwise.
std::optional<double> toFloat(const QVariant &v);

// The exact amount of v: a Dinheiro, an integer (whole units), a decimal text of at most two
// decimals, or a double whose shortest text has at most two decimals (a literal such as 12.35);
// nothing otherwise, so a binary residue (0.30000000000000004) is refused rather than rounded.
std::optional<Dinheiro> toMoney(const QVariant &v);

// v as the column stores it: Integer as qint64, Money as Dinheiro, Text as QString cut to the
// column's size. A null value stays null. Throws mem::Error when v does not fit the column.
QVariant storedValue(const ColumnDef &column, const QVariant &v);

} // namespace mem
