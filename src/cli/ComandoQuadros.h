#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of the quadros command.
enum CodigoSaida { SaidaOk = 0, SaidaUsoInvalido = 2, SaidaPeriodoRecusado = 3, SaidaFalhaBase = 4 };

// Runs the command on the arguments after the program name, writing the tables to `saida` and
// messages to `erros`. Needs a QCoreApplication (a QGuiApplication when a PDF is asked for).
int executaComandoQuadros(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
