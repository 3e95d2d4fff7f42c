#pragma once

#include <QString>
#include <QStringList>

// Reading of the WHERE texts the generators issue, enough to rewrite them without changing what
// they select: the conjuncts of a condition and the columns a text names.

// The text with blanks collapsed and the parentheses that wrap all of it removed.
QString CondicaoNormalizada(const QString &condicao);

// The terms whose AND is the condition, parentheses that hold further ANDs opened; a condition
// with an OR or a BETWEEN at its top level is one term. Each term normalized.
QStringList Conjuncoes(const QString &condicao);

// The distinct columns of `apelido` ("P") that the text names, "P.BALCO" style, in order of first
// appearance; names inside quoted literals are not columns.
QStringList ColunasDe(const QString &texto, const QString &apelido);

// Whether every column the text names belongs to `apelido`.
bool SoColunasDe(const QString &texto, const QString &apelido);
