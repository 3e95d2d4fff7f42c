#pragma once

class QLabel;
class QString;

// The title band on top of the module's screens: bold light text on the suite's teal gradient,
// centred, at least `altura` pixels high, in a font of `pontos` points. Named "PnTitulo".
QLabel *FaixaTitulo(const QString &texto, int altura, int pontos);
