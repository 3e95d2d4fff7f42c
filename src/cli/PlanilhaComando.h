#pragma once

#include "MemTable.h"
#include "OpcoesQuadros.h"

#include <vector>

class Tdm;

// --xlsx: the Quadro's computed tables as a spreadsheet, headed by the client record of `base`,
// the period label and the scale of `opcoes`. Throws ErroPlanilha when the file cannot be written.
void GravaPlanilhaDoComando(const OpcoesQuadros &opcoes, const QString &periodo, Tdm &base,
                            const std::vector<mem::MemTable *> &tabelas);
