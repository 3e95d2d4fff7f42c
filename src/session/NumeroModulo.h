#pragma once

#include <QString>

// The suite's number of a module, by its executable's file name (folder and case do not
// matter); "0" for a name the suite does not know.
QString NumeroModulo(const QString &arquivoExecutavel);
