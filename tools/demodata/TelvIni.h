#pragma once

#include <QString>

namespace demo {

// The suite's configuration file for a local (embedded) database under `baseFolder`:
// [TELV] ano, Caminho_Base_Dados (the folder, with a trailing '/'), empty DLL and Servidor, and the
// Quadro 2 setting [MERIVON] QUADRO2=O.
class TelvIni
{
public:
    static QString text(int ano, const QString &baseFolder);
    static void write(const QString &filePath, int ano, const QString &baseFolder);
};

} // namespace demo
