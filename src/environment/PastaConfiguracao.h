#pragma once

#include "IniFile.h"

#include <QString>

// Name under which every reader looks for the suite's configuration.
inline const QString NomeArquivoConfiguracao = QStringLiteral("TELV.INI");

// The folder, with its trailing separator, from which the file is to be read: the program folder,
// or on a terminal server (TERMINAL_SERVICES "S" in the program folder's copy) the user's own
// folder, which receives a copy of the shared file the first time and keeps it from then on.
// Never fails: when the user's folder or copy cannot be made, the program folder is returned.
QString PastaConfiguracao(const QString &fileName);

// The user's own configuration folder, derived from APPDATA (and, in the maker's domain
// REVUDOREZA, from the folder that holds the program folder); empty when APPDATA is blank.
// The program folder is split into elements at "\" and at "/", so that it works with the
// separators of either system.
QString PastaConfiguracaoUsuario();

// TELV.INI in the folder that applies to this user, looked up anew at each call.
IniFile ArquivoConfiguracao();
