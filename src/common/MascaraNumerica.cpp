/*
 * Reads a number picture one character at a time, counting digits on each side of the point.
 * "0.00" gives one minimum integer digit and two decimals, minimum and maximum; "#.0#" gives no
 * minimum integer digit, one minimum decimal and two at most.
 */
#include "MascaraNumerica.h"

#include <stdexcept>

FormatoDecimal FormatoComMilhar(const QString &mascara, const QLocale &regiao)
{
    FormatoDecimal formato;
    formato.inteirosMinimos = 0;
    formato.separadorDecimal = regiao.decimalPoint().at(0);
    formato.separadorMilhar = regiao.groupSeparator().at(0);
    bool decimais = false;
    for (const QChar c : mascara) {
        // A second point fails this test and is not a digit either, so it ends in the exception.
        if (c == u'.' && !decimais) {
            decimais = true;
        } else if (c == u'0' || c == u'#') {
            if (!decimais)
                formato.inteirosMinimos += c == u'0' ? 1 : 0;
            else {
                formato.decimaisMinimos += c == u'0' ? 1 : 0;
                ++formato.decimaisMaximos;
            }
        } else {
            throw std::invalid_argument(
                QStringLiteral("Máscara numérica inválida: \"%1\".").arg(mascara).toStdString());
        }
    }
    return formato;
}
