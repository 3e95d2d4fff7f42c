#pragma once

#include "CodigoSaida.h"

#include <QStringList>
#include <QTextStream>

// The Quadro form of the command ("quadros 5 --fim ..."), on the arguments after the program name:
// writes the tables to `saida` (and the PDF or spreadsheet asked for) and messages to `erros`;
// every std::exception ends in a message and SaidaFalhaBase. Needs a QCoreApplication (a
// QGuiApplication when a PDF is asked for).
int executaComandoQuadros(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
