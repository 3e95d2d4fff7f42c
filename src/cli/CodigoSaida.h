#pragma once

// Exit codes of the quadros command. SaidaFalhaBase covers every failure that is not the user's:
// database, configuration, output that could not be written, and the program's own faults.
enum CodigoSaida { SaidaOk = 0, SaidaUsoInvalido = 2, SaidaPeriodoRecusado = 3, SaidaFalhaBase = 4 };
