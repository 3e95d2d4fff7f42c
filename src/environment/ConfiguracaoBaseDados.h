#pragma once

#include <QString>

// What the database connection takes from TELV.INI (section TELV). Each call reads the file anew.

// The fiscal year of the configured database: key ano, "2005" when missing.
QString AnoConfigurado();
// The same year as a number, for the checks that compare dates with it. Throws ErroConfiguracao
// when it is not a plausible year.
int ExercicioConfigurado();

// "TELV" + ano + ".FDB", ano being "2005" when missing: TELV2020.FDB.
QString NomeArquivoBase();

// The previous year's file: ano ("2009" when missing) minus one, TELV2019.FDB for 2020.
// Throws ErroConfiguracao when ano is not a whole number.
QString NomeArquivoBaseAnterior();

// The path a connection test opens: the folder of CaminhoDados for tipo, whose first "D" is read
// as "B" ("D" is the current year, "DA" the previous one), followed by nomeArquivo.
QString CaminhoArquivoBase(const QString &nomeArquivo, const QString &tipo);

// The current year's database: CaminhoDados("B") + NomeArquivoBase().
QString CaminhoBaseDados();

// The client library to load: key DLL, or when it is missing or empty this system's Firebird
// client (libfbclient.so.2 here, fbclient.dll on Windows).
QString BibliotecaCliente();
