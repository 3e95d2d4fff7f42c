#pragma once

#include "IniFile.h"
#include "TempDatabase.h"

// A program folder as the suite installs it: TELV.INI beside the module, pointing at the fiscal
// year 2020 whose database (with the suite's tables) lies in ARQ2020 below the same folder. The
// folder plays the program folder's part while the object lives.
class AnoFiscalTeste
{
public:
    AnoFiscalTeste();
    ~AnoFiscalTeste();

    QString pasta() const { return db.folder() + QLatin1Char('/'); }
    IniFile ini() const { return IniFile(pasta(), QStringLiteral("TELV.INI")); }

    TempDatabase db;
};
