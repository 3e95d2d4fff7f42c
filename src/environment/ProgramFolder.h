#pragma once

#include <QString>

// The folder that plays the program folder's part: where the shared TELV.INI lies. By default
// the executable's folder (the suite's layout, and the one ./run makes); for an installed program
// (the executable in the install prefix's bin folder, which users cannot write) the user's
// configuration folder, $XDG_CONFIG_HOME/telv/ or ~/.config/telv/. The quadros command's --config
// and the tests point it elsewhere. Always ends with a separator. Set it at start-up, before
// anything reads the configuration.
QString ProgramFolder();

// An empty folder restores the default; a missing trailing separator is added.
void SetProgramFolder(const QString &folder);

// The default rule: `configFolder` (with its separator) when `executableFolder` is the same folder
// as `installedBinFolder`, else `executableFolder` with its separator; empty for an empty
// executable folder.
QString DefaultProgramFolder(const QString &executableFolder, const QString &installedBinFolder,
                             const QString &configFolder);
