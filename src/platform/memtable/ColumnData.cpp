/*
 * Stores a column's cells as a presence flag plus a number: an integer, a count of cents, or an
 * index into a pool of texts. Flags and numbers grow together, so a row id indexes both; a row
 * must be appended, as null, before it can be set. Values of the column's own type go straight to
 * storage, while others are converted first.
 */
#include "ColumnData.h"

#include "ColumnValue.h"

namespace mem
{

void ColumnData::appendNull()
{
    m_present.push_back(0);
    switch (m_type) {
    case ColumnType::Integer:
    case ColumnType::Money:
        m_integers.push_back(0);
        break;
    case ColumnType::Text:
        m_textNumbers.push_back(0);
        break;
    }
}

void ColumnData::reserve(size_t rows)
{
    m_present.reserve(rows);
    switch (m_type) {
    case ColumnType::Integer:
    case ColumnType::Money:
        m_integers.reserve(rows);
        break;
    case ColumnType::Text:
        m_textNumbers.reserve(rows);
        m_pool.reserve(rows + 1); // room only: pages are taken as texts arrive
        break;
    }
}

void ColumnData::clear()
{
    m_present.clear();
    m_integers.clear();
    m_textNumbers.clear();
    // Entry 0 must survive, because null rows point at it.
    m_pool.resize(1);
    m_lastPooledShared = false;
}

QVariant ColumnData::value(int id) const
{
    if (isNull(id))
        return {};
    switch (m_type) {
    case ColumnType::Integer:
        return QVariant::fromValue<qint64>(integer(id));
    case ColumnType::Money:
        return QVariant::fromValue(money(id));
    case ColumnType::Text:
        return text(id);
    }
    return {};
}

static int ownTypeId(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
        return QMetaType::LongLong;
    case ColumnType::Money:
        return qMetaTypeId<Dinheiro>();
    case ColumnType::Text:
        break;
    }
    return QMetaType::QString;
}

bool ColumnData::holdsOwnType(ColumnType type, const QVariant &v)
{
    return v.typeId() == ownTypeId(type);
}

void ColumnData::set(int id, const ColumnDef &column, const QVariant &v)
{
    // Values nearly always arrive as the column's own type: those are stored as they are.
    if (holdsOwnType(m_type, v)) {
        // A null QString also comes here, so its row counts as present.
        storeOwn(id, column, v);
        return;
    }
    // Converted before anything is written, so a throw leaves the row as it was.
    const QVariant stored = storedValue(column, v);
    if (stored.isValid())
        storeOwn(id, column, stored);
    else
        storeNull(size_t(id));
}

// Only the pool's last entry is compared or rewritten. Rows 1 and 2 given "A" share entry 1; row 2
// then given "B" gets entry 2, and given "C" rewrites entry 2 in place. Earlier entries stay until
// clear(), even when no row uses them.
void ColumnData::setText(int id, QString v, int size)
{
    if (size > 0 && v.size() > size)
        v.truncate(size);
    m_present[size_t(id)] = 1;
    quint32 &number = m_textNumbers[size_t(id)];
    const quint32 last = quint32(m_pool.size() - 1);
    QString &lastText = m_pool.back();
    // Null and empty strings compare equal, hence the separate isNull test.
    if (last > 0 && v == lastText && v.isNull() == lastText.isNull()) {
        // Setting the same text again on the row that holds it does not make it shared.
        m_lastPooledShared = m_lastPooledShared || number != last;
        number = last;
    } else if (last > 0 && number == last && !m_lastPooledShared) {
        lastText = std::move(v); // the row rewrites a text no other row holds
    } else {
        m_pool.push_back(std::move(v));
        m_lastPooledShared = false;
        number = last + 1;
    }
}

// Reads the variant's raw storage, so its type must match exactly: an int in an Integer column
// would be misread.
void ColumnData::storeOwn(int id, const ColumnDef &column, const QVariant &own)
{
    switch (m_type) {
    case ColumnType::Integer:
        setInteger(id, *static_cast<const qint64 *>(own.constData()));
        break;
    case ColumnType::Money:
        setMoney(id, *static_cast<const Dinheiro *>(own.constData()));
        break;
    case ColumnType::Text:
        setText(id, *static_cast<const QString *>(own.constData()), column.size);
        break;
    }
}

void ColumnData::storeNull(size_t i)
{
    m_present[i] = 0;
    switch (m_type) {
    case ColumnType::Integer:
    case ColumnType::Money:
        m_integers[i] = 0;
        break;
    case ColumnType::Text:
        m_textNumbers[i] = 0;
        break;
    }
}

template <typename T> static int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int ColumnData::compare(int a, int b) const
{
    // With only a null this gives 0 - 1 = -1, so a comes first; two nulls give 0.
    if (isNull(a) || isNull(b))
        return int(isNull(b)) - int(isNull(a));
    switch (m_type) {
    case ColumnType::Integer:
    case ColumnType::Money:
        return threeWay(integer(a), integer(b));
    case ColumnType::Text:
        // QString::compare promises only a sign, which threeWay turns into -1, 0 or 1.
        return threeWay(QString::compare(text(a), text(b), Qt::CaseSensitive), 0);
    }
    return 0;
}

} // namespace mem
