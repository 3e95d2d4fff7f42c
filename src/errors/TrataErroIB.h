#pragma once

#include "MensagemErro.h"

#include <cstdint>

class Mensagens;

namespace fb {
class Error;
}

// The support address that ends the message of a corrupt database.
inline constexpr const char *kEmailSuporte = "suporte@tiberon.com.br";

// The status code by which a server error is translated: the first code of its status vector
// that the table of translations holds, else its first code; 0 when it carries none.
int32_t CodigoStatus(const fb::Error &E);

// The Portuguese message of a server error, by its status code: the fixed text of the table
// (followed by the server's own text where the table says so), caption "Atenção", information
// icon. A code the table does not hold shows the server's own text under "Atenção" with the
// warning icon: a server failure is never passed over in silence.
MensagemErro TraducaoErroIB(const fb::Error &E);

// Shows the translation of a server error in one message box.
void TrataErroIB(const fb::Error &E, Mensagens &mensagens);
