#pragma once

#include <QString>

inline constexpr int kEsperaBloqueioPadrao = 5;  // seconds
inline constexpr int kEsperaBloqueioMaxima = 5;

// How many seconds a write of the module waits on a row another program holds before it gives up
// that attempt: TELV.INI, section MERIVON, key ESPERA_BLOQUEIO, a whole number from 1 to kEsperaBloqueioMaxima;
// kEsperaBloqueioPadrao when the key is missing or holds anything else. Read anew at each call.
int EsperaBloqueioConfigurada();

// The same rule over a stored text (empty: nothing stored).
int EsperaBloqueioDeTexto(const QString &texto);
