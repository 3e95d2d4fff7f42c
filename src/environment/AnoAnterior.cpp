/*
 * Converts the year text to a number and subtracts one, refusing text that does not convert
 * instead of counting from zero.
 */
#include "AnoAnterior.h"

#include "ErroConfiguracao.h"

QString AnoAnterior(const QString &ano)
{
    bool ok = false;
    const int valor = ano.toInt(&ok);
    if (!ok)
        throw ErroConfiguracao(QStringLiteral("'%1' não é um valor inteiro válido para o ano "
                                              "(chave ano do TELV.INI).")
                                   .arg(ano));
    return QString::number(valor - 1);
}
