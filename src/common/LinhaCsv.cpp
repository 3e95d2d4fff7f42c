/*
 * Joins fields into one CSV line, quoting only those that need it; an empty list gives just the
 * line end.
 */
#include "LinhaCsv.h"

namespace {

QString campo(QString texto, QChar separador)
{
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
    if (texto.contains(separador) || texto.contains(u'"') || texto.contains(u'\n') || texto.contains(u'\r') ||
        texto != texto.trimmed())
        texto = u'"' + texto.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return texto;
}

} // namespace

QString LinhaCsv(const QStringList &campos, const DialetoCsv &dialeto)
{
    QString linha;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            linha += dialeto.separador;
        linha += campo(campos[i], dialeto.separador);
    }
    return linha + QLatin1String(dialeto.fimDeLinha);
}
