#pragma once

#include "MemTable.h"

#include <QString>
#include <vector>

// The operands of an expression, each with the operator after it ("3+10+20+": 3 +, 10 +, 20 +);
// characters after the last operator are no operand.
struct OperandoExpressao
{
    QString operando;
    QChar operador;
};
std::vector<OperandoExpressao> OperandosExpressao(const QString &expressao);

// Writes into the row whose `campoChave` equals `alvo` the three amounts combined from the rows
// named by `expressao`: operands each followed by an operator, e.g. "3+10+20+".
void TotalizaLinha(const QString &campoChave, int alvo, const QString &expressao, mem::MemTable &CDS);
