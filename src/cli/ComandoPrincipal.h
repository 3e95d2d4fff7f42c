#pragma once

#include "CodigoSaida.h"

#include <QStringList>
#include <QTextStream>

// The quadros command on the arguments after the program name: a first argument "consulta",
// "indice", "criticas" or "rastreio" names its form, anything else is the Quadro form
// (executaComandoQuadros). "--help" or "-h" among them writes the usage (of the command, or of the
// form named) to `saida` and runs nothing; "--version" alone the version. Output goes to `saida`,
// messages to `erros`; every std::exception ends in a message and SaidaFalhaBase. Needs a
// QCoreApplication (a QGuiApplication when a PDF is asked for).
int executaComando(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
