#include "ColumnData.h"

#include "ColumnValue.h"

namespace mem
{

void ColumnData::appendNull()
{
    m_present.push_back(0);
    switch (m_type) {
    case ColumnType::Integer:
        m_integers.push_back(0);
        break;
    case ColumnType::Float:
        m_reals.push_back(0.0);
        break;
    case ColumnType::Text:
        m_texts.emplace_back();
        break;
    }
}

void ColumnData::reserve(size_t rows)
{
    m_present.reserve(rows);
    switch (m_type) {
    case ColumnType::Integer:
        m_integers.reserve(rows);
        break;
    case ColumnType::Float:
        m_reals.reserve(rows);
        break;
    case ColumnType::Text:
        m_texts.reserve(rows);
        break;
    }
}

void ColumnData::clear()
{
    m_present.clear();
    m_integers.clear();
    m_reals.clear();
    m_texts.clear();
}

QVariant ColumnData::value(int id) const
{
    if (isNull(id))
        return {};
    switch (m_type) {
    case ColumnType::Integer:
        return QVariant::fromValue<qint64>(integer(id));
    case ColumnType::Float:
        return real(id);
    case ColumnType::Text:
        return text(id);
    }
    return {};
}

void ColumnData::set(int id, const ColumnDef &column, const QVariant &v)
{
    const size_t i = size_t(id);
    // Values nearly always arrive as the column's own type: those are stored without a conversion.
    switch (m_type) {
    case ColumnType::Integer:
        if (v.typeId() == QMetaType::LongLong) {
            m_present[i] = 1;
            m_integers[i] = *static_cast<const qint64 *>(v.constData());
            return;
        }
        break;
    case ColumnType::Float:
        if (v.typeId() == QMetaType::Double) {
            m_present[i] = 1;
            m_reals[i] = *static_cast<const double *>(v.constData());
            return;
        }
        break;
    case ColumnType::Text:
        if (v.typeId() == QMetaType::QString) {
            m_present[i] = 1;
            setText(i, column, *static_cast<const QString *>(v.constData()));
            return;
        }
        break;
    }
    const QVariant stored = storedValue(column, v);
    m_present[i] = stored.isValid();
    switch (m_type) {
    case ColumnType::Integer:
        m_integers[i] = m_present[i] ? *static_cast<const qint64 *>(stored.constData()) : 0;
        break;
    case ColumnType::Float:
        m_reals[i] = m_present[i] ? *static_cast<const double *>(stored.constData()) : 0.0;
        break;
    case ColumnType::Text:
        setText(i, column, m_present[i] ? *static_cast<const QString *>(stored.constData()) : QString());
        break;
    }
}

void ColumnData::setText(size_t i, const ColumnDef &column, const QString &text)
{
    m_texts[i] = text;
    if (column.size > 0 && m_texts[i].size() > column.size)
        m_texts[i].truncate(column.size);
}

template <typename T> static int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int ColumnData::compare(int a, int b) const
{
    if (isNull(a) || isNull(b))
        return int(isNull(b)) - int(isNull(a));
    switch (m_type) {
    case ColumnType::Integer:
        return threeWay(integer(a), integer(b));
    case ColumnType::Float:
        return threeWay(real(a), real(b));
    case ColumnType::Text:
        return threeWay(QString::compare(text(a), text(b), Qt::CaseSensitive), 0);
    }
    return 0;
}

} // namespace mem
