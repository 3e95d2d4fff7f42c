/*
 * Turns typed text into a date in stages. NormalizeDateText brings it to fixed positions,
 * LeDataNormalizada reads the numbers from those positions, and DataValida or CompleteDateText
 * then judges or repairs them. The readers rely on that layout, so raw input has to be normalized
 * first.
 */
#include "TextoData.h"

#include <QStringList>

#include <algorithm>

namespace {

// Month m has the two digits at positions 2m - 1 and 2m.
const char kDiasDosMeses[] = "312831303130313130313031";

bool bissexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

// "5" becomes "05", an empty field "00", and of a longer one the last two digits remain.
QString ultimosDois(const QString &campo)
{
    return (QStringLiteral("00") + campo).right(2);
}

int numero(const QString &texto, int inicio, int tamanho)
{
    QString digitos;
    for (QChar c : texto.mid(inicio, tamanho))
        if (c.isDigit())
            digitos += c;
    return digitos.toInt();
}

} // namespace

int DiasNoMes(int mes, int ano)
{
    if (mes == 2 && bissexto(ano))
        return 29;
    // April, month 4, reads indexes 6 and 7, "3" and "0", giving 30. A month outside 1 to 12 would
    // index outside the table, so callers check or cap it first.
    return (kDiasDosMeses[2 * mes - 2] - '0') * 10 + (kDiasDosMeses[2 * mes - 1] - '0');
}

QString NormalizeDateText(const QString &texto, int overCentury, const QDate &hoje)
{
    QString limpo;
    for (QChar c : texto)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == SeparadorData)
            limpo += c;
    // The two added separators guarantee three fields, even for empty text. A "." was dropped
    // above, so it must already have become the separator.
    const QStringList campos = (limpo + SeparadorData + SeparadorData).split(SeparadorData);
    const QString dia = ultimosDois(campos[0]);
    const QString mes = ultimosDois(campos[1]);
    QString ano = campos[2].isEmpty() ? QStringLiteral("0000") : campos[2];
    if (ano.size() < 4) {
        int anoBase = hoje.year();
        // With a pivot of 50 and today in 2025, "98" takes its first digits from 1925 and gives
        // 1998, while "24" gives 2024.
        if (overCentury != 0 && ano.size() < 3 && ano.toInt() > overCentury)
            anoBase -= 100;
        ano = QString::number(anoBase).left(4 - ano.size()) + ano;
    }
    return dia + SeparadorData + mes + SeparadorData + ano;
}

PartesData LeDataNormalizada(const QString &texto, const QDate &hoje)
{
    PartesData partes{numero(texto, 0, 2), numero(texto, 3, 2), numero(texto, 6, 4)};
    if (texto.size() == 8)
        partes.ano += hoje.year() / 100 * 100;
    return partes;
}

bool DataEmBranco(const QString &texto)
{
    return std::none_of(texto.begin(), texto.end(),
                        [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
}

bool DataValida(const PartesData &partes)
{
    return partes.dia >= 1 && partes.mes >= 1 && partes.mes <= 12 && partes.ano >= 1
           && partes.dia <= DiasNoMes(partes.mes, partes.ano);
}

QDate ValorDataNormalizada(const QString &texto, const QDate &hoje)
{
    const PartesData partes = LeDataNormalizada(texto, hoje);
    if (DataEmBranco(texto) || !DataValida(partes))
        return QDate();
    return QDate(partes.ano, partes.mes, partes.dia);
}

QString CompleteDateText(const QString &normalizado, bool century, const QDate &hoje)
{
    PartesData p = LeDataNormalizada(normalizado, hoje);
    if (p.ano == 0)
        p.ano = hoje.year();
    if (p.mes == 0)
        p.mes = hoje.month();
    p.mes = std::min(p.mes, 12);
    if (p.dia == 0)
        p.dia = hoje.day();
    // The day comes last because its limit depends on the final month and year: "31/02/0000"
    // completed in 2025 gives 28 February 2025.
    p.dia = std::min(p.dia, DiasNoMes(p.mes, p.ano));
    return FormataData(QDate(p.ano, p.mes, p.dia), century);
}

QString FormataData(const QDate &data, bool century)
{
    const QString ano = QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1%2%3%4%5")
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(SeparadorData)
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(SeparadorData)
        .arg(century ? ano : ano.right(2));
}
