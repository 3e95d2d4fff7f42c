/*
 * Checks the stream only after the flush, because text still in the buffer has not failed yet.
 */
#include "EntregaResultado.h"

int EntregaResultado(QTextStream &saida, QTextStream &erros, const QByteArray &resultado, const QString &perdida)
{
    saida << QString::fromUtf8(resultado);
    saida.flush();
    if (saida.status() != QTextStream::Ok) {
        erros << perdida << '\n';
        return SaidaFalhaBase;
    }
    return SaidaOk;
}
