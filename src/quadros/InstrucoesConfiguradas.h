#pragma once

#include "ParametrosExecucao.h"

#include <QString>
#include <optional>

// Which statements a report run issues: the unified ones unless the TELV_INSTRUCOES environment
// variable (or the quadros command's --instrucoes option) asks for the reference texts.

// "unificadas" or "especificadas", in any case; nothing for another text.
std::optional<Instrucoes> InterpretaInstrucoes(const QString &texto);

// The TELV_INSTRUCOES variable; Unificadas when unset or empty. ErroConfiguracao for another text.
Instrucoes InstrucoesConfiguradas();
