#pragma once

#include <QString>

// The secrets of the session hand-off, shared with the suite's main module. Each is a setting of
// the process's environment with a built-in default; they are never written to a log or a
// message. A value of the wrong form throws ErroConfiguracao naming the variable, not the value.

// TELV_SESSAO_CONSTANTE: the authentication constant, 18 upper-case letters and digits.
QString ConstanteAutenticacao();
// TELV_CHAVE_CRIPTO: the text cipher's default key, 4 ASCII punctuation characters.
QString ChavePadraoCriptografia();
// TELV_CHAVE_SESSAO: the session form's key, of the same form.
QString ChaveSessao();
