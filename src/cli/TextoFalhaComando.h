#pragma once

#include <QString>
#include <exception>

// What a command prints on stderr for a failure that ends it: a server error in the words the
// window shows for its status code, any other as TextoFalha, line breaks made a terminal's.
QString TextoFalhaComando(const std::exception &falha);
