#pragma once

#include <QStringList>
#include <QTextStream>

// Exit codes of the quadros command. SaidaFalhaBase covers every failure that is not the user's:
// database, configuration, output that could not be written, and the program's own faults.
// SaidaInterrompida: ended by SIGINT or SIGTERM (InterrupcaoComando.h).
enum CodigoSaida { SaidaOk = 0, SaidaUsoInvalido = 2, SaidaPeriodoRecusado = 3, SaidaFalhaBase = 4, SaidaInterrompida = 130 };

// Printed when the tables could not be written completely (a full disk, a closed pipe).
inline const QString MensagemSaidaPerdida =
    QStringLiteral("Não foi possível gravar a saída do comando: os resultados não foram entregues.");

// Writes a form's result and flushes it: SaidaOk, or SaidaFalhaBase with `perdida` on `erros`
// when the result could not be written whole.
int EntregaResultado(QTextStream &saida, QTextStream &erros, const QByteArray &resultado,
                     const QString &perdida = MensagemSaidaPerdida);

// Runs the command on the arguments after the program name, writing the tables to `saida` and
// messages to `erros`; every std::exception ends in a message and SaidaFalhaBase. Needs a
// QCoreApplication (a QGuiApplication when a PDF is asked for).
int executaComandoQuadros(const QStringList &argumentos, QTextStream &saida, QTextStream &erros);
