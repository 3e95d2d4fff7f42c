#pragma once

// Printed on stderr when SIGINT or SIGTERM ends the command.
inline constexpr const char *MensagemOperacaoInterrompida = "Operação interrompida.";

// From now on SIGINT and SIGTERM end the command at once: the message on stderr, the files being
// written beside their targets removed (a target is only ever replaced whole), exit code
// SaidaInterrompida. The database is left as a process that died leaves it: an open transaction
// is rolled back by the server or by the next attachment. Call first in main(); throws
// std::system_error when the handlers cannot be set up.
void PreparaInterrupcaoComando();
