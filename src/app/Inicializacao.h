#pragma once

#include "Mensagens.h"

#include <QString>
#include <QStringList>

// Shown when the database client library cannot be loaded; the program then ends.
extern const QString kMensagemBibliotecaAusente;
// Shown when the program was not started by the suite's main module.
extern const QString kMensagemLancamentoInvalido;

class Mensagens;
class TdmBase;
class TdmNewLog;

// The plain base data module and the application-wide audit log, alive while the window is.
extern TdmBase *dmBase;
extern TdmNewLog *dmNewLog;

// The program's start: the checks, the objects in their order and the message loop.
// `argumentos` is the command line after the program name. Returns the process's exit code; every
// failure of the start-up ends in a message and 1, with the globals pointing at nothing.
int Inicializa(const QStringList &argumentos, Mensagens &mensagens);
