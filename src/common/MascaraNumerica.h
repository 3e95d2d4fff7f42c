#pragma once

#include "FormatoDecimal.h"

#include <QLocale>
#include <QString>

// A number picture of '0' (digit always written), '#' (digit when there is one) and at most one
// '.' (decimal point) read into a format with the locale's separators and thousands grouping:
// "0.00" keeps one integer digit and exactly two decimals. Throws std::invalid_argument for any
// other character.
FormatoDecimal FormatoComMilhar(const QString &mascara, const QLocale &regiao);
