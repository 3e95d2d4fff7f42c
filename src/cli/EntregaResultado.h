#pragma once

#include "CodigoSaida.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>

// Printed when the tables could not be written completely (a full disk, a closed pipe).
inline const QString MensagemSaidaPerdida =
    QStringLiteral("Não foi possível gravar a saída do comando: os resultados não foram entregues.");

// Writes a form's result and flushes it: SaidaOk, or SaidaFalhaBase with `perdida` on `erros`
// when the result could not be written whole.
int EntregaResultado(QTextStream &saida, QTextStream &erros, const QByteArray &resultado,
                     const QString &perdida = MensagemSaidaPerdida);
