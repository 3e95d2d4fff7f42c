#pragma once

#include "CodigoSaida.h"

#include <QStringList>
#include <QTextStream>

// Runs the command on the arguments after the program name, writing the tables to `saida` and
// messages to `erros`; every std::exception ends in a message and SaidaFalhaBase. Needs a
// QCoreApplication (a QGuiApplication when a PDF is asked for).
int executaComandoQuadros(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
