#pragma once

#include <QString>

// The share of the revenue base a municipality must apply in health: 15% unless TELV.INI,
// section MERIVON, key MINIMO_SAUDE, sets a number between 15 and 100 (an organic law may demand
// more). Read anew at each call.
struct MinimoSaude
{
    double percentual = 15.0;
    QString aviso; // Portuguese, set when a stored value was refused and 15% is used

    static MinimoSaude configurado();
    // The same rule over a stored text (empty: nothing stored).
    static MinimoSaude deTexto(const QString &texto);
};
