#pragma once

#include <QString>

// Text positions counted from 1, as the suite's translation rules count them: 0 means "not
// found". Trecho clamps like the suite's copy routine (a start below 1 counts as 1, a negative
// length as 0, the end of the text cuts), so a rule applied to a text of another shape yields a
// shorter piece, never a read past the end.
int Posicao(const QString &procurado, const QString &texto, int aPartirDe = 1);
QString Trecho(const QString &texto, int inicio, int comprimento);
QString Trecho(const QString &texto, int inicio); // to the end
// Upper case of the ASCII letters only, so positions stay those of the original text.
QString MaiusculasAscii(const QString &texto);
