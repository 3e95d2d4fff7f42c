/*
 * Turns a field value into the text the audit log shows, choosing the format by the declared field
 * type. Blank values are settled first, so the switch sees only values that have a text.
 */
#include "FormataValor.h"

#include "FormatoDecimal.h"
#include "RegistroAlteracao.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// "0.00###"
FormatoDecimal formatoNumerico()
{
    // The integer part keeps its default minimum of one digit and there is no grouping: 1234.5
    // gives 1234.50, and 0.123456 gives 0.12346.
    FormatoDecimal formato;
    formato.decimaisMinimos = 2;
    formato.decimaisMaximos = 5;
    return formato;
}

} // namespace

QString FormataValor(TipoCampo tipo, const std::optional<QVariant> &valor)
{
    if (!valor || ValorNulo(*valor) || valor->toString().isEmpty())
        return QStringLiteral("Em branco");
    const QVariant &v = *valor;
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Memo:
    case TipoCampo::MemoFormatado:
    case TipoCampo::Blob:
        return v.toString();
    case TipoCampo::InteiroCurto:
    case TipoCampo::Inteiro:
    case TipoCampo::InteiroLongo:
        return QString::number(v.toLongLong());
    case TipoCampo::Logico:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TipoCampo::Flutuante:
    case TipoCampo::Moeda:
    case TipoCampo::DecimalFixo:
        // An amount goes to the overload that works on its decimal value; other numbers pass
        // through double.
        if (v.typeId() == qMetaTypeId<Dinheiro>())
            return FormataDecimal(v.value<Dinheiro>(), formatoNumerico());
        return FormataDecimal(v.toDouble(), formatoNumerico());
    case TipoCampo::Data:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case TipoCampo::Hora:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case TipoCampo::DataHora:
    case TipoCampo::Timestamp:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // With no default label, a compiler that checks enum switches can point out a type added
    // later.
    case TipoCampo::TextoLargo:
    case TipoCampo::Palavra:
    case TipoCampo::AutoIncremento:
    case TipoCampo::Decimal:
        break;
    }
    return {};
}
