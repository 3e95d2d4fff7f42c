#pragma once

#include "Mensagens.h"

#include <QString>

// What the exception screen shows for one error: the box's caption, text and icon, and whether
// the main connection is opened again once the box is closed.
struct MensagemErro
{
    QString titulo;
    QString texto;
    IconeMensagem icone = IconeMensagem::Informacao;
    bool reabreConexao = false;
};
