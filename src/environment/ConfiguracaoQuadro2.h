#pragma once

#include <QString>

// Where the forecast of Quadro 2 comes from: "O" by budget, "C" by the revenue collection
// schedule. Kept in TELV.INI, section MERIVON, key QUADRO2 (the user's own copy on a terminal
// server); read and written anew at each call.
class ConfiguracaoQuadro2
{
public:
    // The stored text, empty when the file or the key is missing.
    static QString valorGravado();

    // Stores the value, creating the file, the section and the key when absent.
    static void grava(const QString &valor);

    // What a Quadro screen takes into ParametroQuadro2: "O" when nothing is stored, otherwise
    // the stored text unchanged (a lower-case "o" stays "o").
    static QString valorParaQuadros();
};
