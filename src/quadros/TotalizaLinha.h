#pragma once

#include "MemTable.h"

#include <QString>

// Writes into the row whose `campoChave` equals `alvo` the three amounts combined from the rows
// named by `expressao`: operands each followed by an operator, e.g. "3+10+20+".
void TotalizaLinha(const QString &campoChave, int alvo, const QString &expressao, mem::MemTable &CDS);
