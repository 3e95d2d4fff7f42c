#pragma once

#include "Dinheiro.h"

#include <QChar>
#include <QString>

// A picture such as "0.00###" or "#,0.00" taken apart: digits forced before the separator,
// decimals forced and allowed after it, and the separators to write.
struct FormatoDecimal
{
    int inteirosMinimos = 1;
    int decimaisMinimos = 0;
    int decimaisMaximos = 0;
    QChar separadorDecimal = u'.';
    QChar separadorMilhar; // null: no grouping
};

// Rounds the exact binary value to decimaisMaximos places, drops optional trailing zeros and
// groups the integer digits by three. A value that rounds to zero is written without a sign.
QString FormataDecimal(double valor, const FormatoDecimal &formato);
// The same from the exact decimal value of an amount.
QString FormataDecimal(Dinheiro valor, const FormatoDecimal &formato);
