#pragma once

#include <QString>

// What the suite's main module told about the session, kept for the whole process. Empty (false)
// at start; changed only by the session form's request and the replies it handles.
struct ValoresSessao
{
    QString usuario;       // up to 120 characters
    QString textoB;        // up to 100
    QString textoC;        // up to 120
    QString textoD;        // up to 100
    QString codigoUsuario; // up to 3
    QString textoF;        // up to 100
    bool acessoLiberado = false;
    bool permissao = false;
    bool respostaRecebida = false;
};

extern ValoresSessao Sessao;
