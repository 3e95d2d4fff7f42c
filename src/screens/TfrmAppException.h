#pragma once

#include "TelaEspera.h"

#include <QWidget>
#include <exception>

class Mensagens;

// The exception screen: a form without controls that owns the application's error handler.
// AppException shows one message for the error (see TraducaoAppException.h) through `mensagens`
// and, for a lost connection, opens the main data module's connection again once the box is
// closed, as a long operation of `espera`; a failure of that reopening propagates. Created at
// start-up as frmAppException.
class TfrmAppException : public QWidget
{
    Q_OBJECT
public:
    // `mensagens` and `espera` must outlive the screen; without `espera` the reopening runs on the
    // caller's thread.
    explicit TfrmAppException(Mensagens &mensagens, QWidget *parent = nullptr);
    TfrmAppException(Mensagens &mensagens, FabricaTelaEspera &espera, QWidget *parent = nullptr);

    void AppException(QObject *Sender, const std::exception &E);
    // Shows the message of E and nothing more; true when it asks for the connection to be opened
    // again.
    bool MostraMensagem(const std::exception &E);

private:
    Mensagens &m_mensagens;
    SemTelaEspera m_semTela;
    FabricaTelaEspera &m_espera;
};

// The exception screen made at start-up; null before it and after the program's end.
extern TfrmAppException *frmAppException;
