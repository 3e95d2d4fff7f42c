#pragma once

#include <QString>
#include <exception>

// The classes by which the exception screen tells errors apart, and which of our exception types
// stands for each:
// - Servidor: fb::Error that carries status codes (a failure reported by the Firebird server or
//   client library);
// - BaseDados: the data layer's own faults: fb::Error without a status code, mem::Error (the
//   in-memory tables) and ErroGravacao (a save the database refused);
// - Conversao: ErroConversao (a date or number that does not convert);
// - Outro: everything else.
enum class ClasseErro { Servidor, BaseDados, Conversao, Outro };

ClasseErro ClasseDoErro(const std::exception &E);

// The error's own message as the user would read it.
QString TextoDoErro(const std::exception &E);
