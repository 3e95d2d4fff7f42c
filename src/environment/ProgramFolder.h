#pragma once

#include <QString>

// The folder that plays the program folder's part: where the shared TELV.INI lies. By default
// the executable's folder; the quadros command's --config and the tests point it elsewhere.
// Always ends with a separator. Set it at start-up, before anything reads the configuration.
QString ProgramFolder();

// An empty folder restores the default; a missing trailing separator is added.
void SetProgramFolder(const QString &folder);
