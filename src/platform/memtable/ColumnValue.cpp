/*
 * Converts loosely typed variants to the exact forms a column holds. storedValue picks a
 * conversion by the column's type, and an empty optional from toInteger or toMoney becomes the
 * error built by badValue. Null leaves before any conversion, so it is accepted for each type.
 */
#include "ColumnValue.h"

#include "MemError.h"

#include <cmath>

namespace mem
{

// Doubles with a fraction, NaN and infinities give nothing. Text goes straight to an integer, so
// the double 12.0 gives 12 while the text "12.0" gives nothing.
std::optional<qint64> toInteger(const QVariant &v)
{
    bool ok = false;
    qint64 result = 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Beyond +-2^63 the cast is undefined; such amounts are no integers of ours anyway.
        if (std::trunc(d) != d || std::fabs(d) >= 9.2e18)
            return std::nullopt;
        return qint64(d);
    }
    case QMetaType::QString:
        result = v.toString().trimmed().toLongLong(&ok);
        break;
    default:
        result = v.toLongLong(&ok);
    }
    return ok ? std::optional<qint64>(result) : std::nullopt;
}

std::optional<double> toFloat(const QVariant &v)
{
    bool ok = false;
    const double result =
        v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok ? std::optional<double>(result) : std::nullopt;
}

std::optional<Dinheiro> toMoney(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return Dinheiro::deTexto(v.toString());
    return Dinheiro::deNumero(v);
}

static Error badValue(const ColumnDef &column, const QVariant &v)
{
    return Error(
        QStringLiteral("Valor \"%1\" inválido para o campo %2.").arg(v.toString(), column.name));
}

QVariant storedValue(const ColumnDef &column, const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (column.type) {
    case ColumnType::Integer:
        if (const auto i = toInteger(v))
            return QVariant::fromValue<qint64>(*i);
        throw badValue(column, v);
    case ColumnType::Money:
        // The QVariant holds the Dinheiro itself, not its count of cents.
        if (const auto d = toMoney(v))
            return QVariant::fromValue(*d);
        throw badValue(column, v);
    case ColumnType::Text:
        if (!v.canConvert<QString>())
            throw badValue(column, v);
        QString text = v.toString();
        // Overlong text is cut, not refused: with size 3, "abcd" is stored as "abc".
        if (column.size > 0 && text.size() > column.size)
            text.truncate(column.size);
        return text;
    }
    return {};
}

} // namespace mem
