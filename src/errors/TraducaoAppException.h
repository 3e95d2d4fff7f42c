#pragma once

#include "MensagemErro.h"

#include <exception>

// What the exception screen shows for an error that is not the server's: the database-layer
// patterns (table A), the conversion text, or the patterns of any other error (table B), tried
// in order on the error's message. Every error gets a message: one with an empty text is
// described as such rather than passed over.
MensagemErro TraducaoErroBaseDados(const QString &Msg);
MensagemErro TraducaoErroConversao(const QString &Msg);
MensagemErro TraducaoOutroErro(const QString &Msg);

// The message for any exception, by its class (see ClasseErro.h); server errors as TrataErroIB.
MensagemErro TraducaoAppException(const std::exception &E);
