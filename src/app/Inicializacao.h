#pragma once

#include <QString>
#include <QStringList>

// The application's title: the caption of messages that carry an error's own text.
inline const QString kTituloAplicacao = QStringLiteral("Módulo Saúde (Plano de Contas Audesp)");

// Shown when the database client library cannot be loaded; the program then ends.
extern const QString kMensagemBibliotecaAusente;
// Shown when the program was not started by the suite's main module.
extern const QString kMensagemLancamentoInvalido;

// The program's start: the checks, the objects in their order and the message loop.
// Returns the process's exit code.
int Inicializa(int argc, char *argv[]);
