#pragma once

#include "Dinheiro.h"

#include <QString>

// The share of the revenue base a municipality must apply in health: 15% unless TELV.INI,
// section MERIVON, key MINIMO_SAUDE, sets a number between 15 and 100 (an organic law may demand
// more), with at most two decimals. Read anew at each call.
struct MinimoSaude
{
    Dinheiro percentual = Dinheiro::deCentavos(1500); // 15.00 for 15%
    QString aviso; // Portuguese, set when a stored value was refused and 15% is used

    static MinimoSaude configurado();
    // The same rule over a stored text (empty: nothing stored).
    static MinimoSaude deTexto(const QString &texto);
};
