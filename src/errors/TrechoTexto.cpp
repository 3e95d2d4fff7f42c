/*
 * Searches and cuts text by positions counted from 1, converting to Qt's zero-based indexes on the
 * way in and back on the way out.
 */
#include "TrechoTexto.h"

#include <algorithm>

int Posicao(const QString &procurado, const QString &texto, int aPartirDe)
{
    // indexOf gives -1 when it finds no match, so the added 1 turns a miss into 0.
    return int(texto.indexOf(procurado, std::max(aPartirDe, 1) - 1)) + 1;
}

QString Trecho(const QString &texto, int inicio, int comprimento)
{
    const int deZero = std::max(inicio, 1) - 1;
    if (comprimento <= 0 || deZero >= texto.size())
        return {};
    return texto.mid(deZero, comprimento);
}

QString Trecho(const QString &texto, int inicio)
{
    return Trecho(texto, inicio, int(texto.size()));
}

QString MaiusculasAscii(const QString &texto)
{
    QString resultado = texto;
    for (QChar &c : resultado)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return resultado;
}
