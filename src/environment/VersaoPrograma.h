#pragma once

#include <QString>

// The program's version as four numbers joined by points ("8.25.25.4"), fixed at build time.
QString VersaoExe();

// Appended by each Quadro screen to its report's footer label; set when the main window is first
// shown, empty before that.
extern QString VersaoPlanilha;
inline const QString kVersaoPlanilha = QStringLiteral(" - Zidirivu Dozuz Versão 2020");
