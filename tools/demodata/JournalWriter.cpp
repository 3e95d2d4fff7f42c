/*
 * Turns journal lines into rows of column values for a batch insert, giving each the next ID. The
 * helpers map empty texts and absent numbers to a null QVariant.
 */
#include "JournalWriter.h"

#include "Cents.h"

#include <QDateTime>

namespace demo {
namespace {

QVariant text(const QString &value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// Tests whether a value is present, not whether it is nonzero: a stored 0 stays 0 and only an
// empty optional becomes NULL.
template <typename T>
QVariant number(const std::optional<T> &value)
{
    return value ? QVariant(qint64(*value)) : QVariant();
}

QVariant amount(const std::optional<qint64> &cents)
{
    return cents ? QVariant(centsText(*cents)) : QVariant();
}

} // namespace

JournalWriter::JournalWriter(fb::Transaction &transaction, qint64 firstId)
    : m_insert(transaction, QStringLiteral("CONDIA_TCE"),
               {QStringLiteral("ID"), QStringLiteral("BALCO"), QStringLiteral("CODRE"), QStringLiteral("DATAE"),
                QStringLiteral("IE"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("FONGRUPO"),
                QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("CDFUNCAO"),
                QStringLiteral("CDSUBFUNCAO"), QStringLiteral("CDCATEC"), QStringLiteral("FICHA_DES"),
                QStringLiteral("PKEMP")}),
      m_nextId(firstId)
{
}

void JournalWriter::add(const JournalLine &line)
{
    // The values are matched to the columns by position, so this list and the one in the
    // constructor must change together. The date is written as midnight of its day.
    m_insert.add({m_nextId++, text(line.balco), text(line.codre),
                  line.datae.isValid() ? QVariant(QDateTime(line.datae, QTime(0, 0))) : QVariant(), line.ie,
                  amount(line.debit), amount(line.credi), text(line.fongrupo), text(line.vingrupo),
                  text(line.vincodigo), text(line.cdfuncao), text(line.cdsubfuncao), text(line.cdcatec),
                  number(line.fichaDes), number(line.pkemp)});
}

} // namespace demo
