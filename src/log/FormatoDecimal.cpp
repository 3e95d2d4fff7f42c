/*
 * Both overloads of FormataDecimal reduce the value to a string of digits without sign and a flag
 * for the sign. formata then edits that string alone: it trims, pads, groups and puts the sign
 * back.
 */
#include "FormatoDecimal.h"

#include <cmath>

namespace {

// `digitos`: the magnitude with decimaisMaximos decimals, C locale.
QString formata(const QString &digitos, bool negativo, const FormatoDecimal &formato)
{
    const qsizetype ponto = digitos.indexOf(u'.');
    QString inteiros = ponto < 0 ? digitos : digitos.left(ponto);
    QString decimais = ponto < 0 ? QString() : digitos.mid(ponto + 1);

    while (decimais.size() > formato.decimaisMinimos && decimais.endsWith(u'0'))
        decimais.chop(1);
    if (inteiros == QLatin1String("0") && formato.inteirosMinimos == 0)
        inteiros.clear();
    while (inteiros.size() < formato.inteirosMinimos)
        inteiros.prepend(u'0');
    if (!formato.separadorMilhar.isNull())
        for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
            inteiros.insert(i, formato.separadorMilhar);

    QString texto = inteiros;
    if (!decimais.isEmpty())
        texto += formato.separadorDecimal + decimais;
    // The rounded digits decide, not the value: -0.001 with two decimals arrives here as 0.00 and
    // loses its sign.
    const bool zero = QString(digitos).remove(u'0').remove(u'.').isEmpty();
    if (negativo && !zero)
        texto.prepend(u'-');
    return texto;
}

} // namespace

QString FormataDecimal(double valor, const FormatoDecimal &formato)
{
    return formata(QString::number(std::abs(valor), 'f', formato.decimaisMaximos), valor < 0, formato);
}

QString FormataDecimal(Dinheiro valor, const FormatoDecimal &formato)
{
    const bool negativo = valor < Dinheiro();
    return formata((negativo ? -valor : valor).emCasas(formato.decimaisMaximos), negativo, formato);
}
