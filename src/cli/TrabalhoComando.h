#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

// What every form of the command does once its options are read: it takes the program folder
// `config` when one is given, then runs `trabalho` and returns its exit code; a failure of the work
// is printed in the user's words on `erros` and ends with SaidaFalhaBase.
int ExecutaTrabalho(const QString &config, QTextStream &erros, const std::function<int()> &trabalho);
