/*
 * Turns the last row of an index table into one sentence on the minimum. The date, the minimum,
 * the amount paid and the shortfall are all read from that row, and the shortfall decides between
 * the two wordings. The two small formatters supply the amounts and the percentage.
 */
#include "TextoFaltaMinimo.h"

#include "DisplayFormat.h"
#include "EstiloQuadros.h"

#include <QDate>

QString TextoReais(Dinheiro valor)
{
    return QStringLiteral("R$ ") + rpt::formatValue(QVariant::fromValue(valor), kFormatoValor);
}

QString TextoPercentualMinimo(Dinheiro percentual)
{
    return percentual.texto().replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

QString TextoFaltaMinimo(const mem::MemTable &indice, Dinheiro percentualMinimo)
{
    // An empty table has no last row to read, so the answer is an empty text.
    if (indice.rowCount() == 0)
        return {};
    const int ultima = indice.rowCount() - 1;
    const auto valor = [&](const char *campo) { return Dinheiro::deValor(indice.value(ultima, QString::fromLatin1(campo))); };
    const QString ate =
        QDate::fromString(indice.value(ultima, QStringLiteral("FIM")).toString(), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
    const QString percentual = TextoPercentualMinimo(percentualMinimo);
    // The percentage brings its own % sign, as in "15%". The several-argument arg() substitutes in
    // one pass, so inserted text is not searched again for place markers.
    const QString detalhe = QStringLiteral("(mínimo de %1: %2; pago: %3)")
                                .arg(percentual, TextoReais(valor("MINIMO")), TextoReais(valor("PAGO")));
    const Dinheiro falta = valor("FALTA_PAGO");
    // Zero and negative shortfalls both count as reached, and the text then shows R$ 0,00 rather
    // than the surplus.
    if (falta > Dinheiro())
        return QStringLiteral("Até %1 faltam %2 de despesa paga para atingir o mínimo %3.")
            .arg(ate, TextoReais(falta), detalhe);
    return QStringLiteral("Mínimo atingido até %1: falta %2 %3.").arg(ate, TextoReais(Dinheiro()), detalhe);
}
