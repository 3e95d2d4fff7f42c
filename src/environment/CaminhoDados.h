#pragma once

#include <QString>

// The folder of a fiscal year's database, ending with a separator, from TELV.INI (section TELV).
// tipo, compared without regard to case: "BA" for the year before ano, any other (normally "B")
// for ano itself. With a Servidor the result is the server-qualified form
// Servidor:Caminho_Base_Dados + "ARQ" + year + separator, the separator being "/" only when
// SO_Servidor is exactly "LINUX"; without one it is a local path ending with this system's
// separator. A missing ano leaves the year out. Throws ErroConfiguracao for "BA" when ano is not a
// whole number.
QString CaminhoDados(const QString &tipo);
