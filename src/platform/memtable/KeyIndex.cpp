#include "KeyIndex.h"

#include "ColumnValue.h"
#include "MemError.h"

#include <QString>
#include <algorithm>
#include <cstring>

namespace mem
{
namespace
{

quint64 mix(quint64 h, quint64 v)
{
    // 64-bit FNV-1a step over a whole word, then a multiply to spread the bits.
    h ^= v;
    h *= 0x100000001b3ULL;
    return h ^ (h >> 29);
}

quint64 hashPart(const QVariant &stored, ColumnType type)
{
    switch (type) {
    case ColumnType::Text: {
        // Null and empty text are the same key.
        const QStringView text = stored.typeId() == QMetaType::QString
                                     ? QStringView(*static_cast<const QString *>(stored.constData()))
                                     : QStringView();
        quint64 h = 0xcbf29ce484222325ULL ^ quint64(text.size());
        for (const QChar c : text)
            h = (h ^ c.unicode()) * 0x100000001b3ULL;
        return h;
    }
    case ColumnType::Integer:
        return !stored.isValid() ? 0x9e3779b97f4a7c15ULL : quint64(stored.toLongLong());
    case ColumnType::Float: {
        if (!stored.isValid())
            return 0x9e3779b97f4a7c15ULL;
        const double d = stored.toDouble() + 0.0; // -0.0 and 0.0 are the same key
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
    }
    }
    return 0;
}

bool samePart(const QVariant &a, const QVariant &b, ColumnType type)
{
    if (type == ColumnType::Text) {
        // Read stored texts in place; null and empty text are equal.
        const auto view = [](const QVariant &v) {
            return v.typeId() == QMetaType::QString ? QStringView(*static_cast<const QString *>(v.constData()))
                                                    : QStringView();
        };
        return view(a) == view(b);
    }
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (type == ColumnType::Integer)
        return a.toLongLong() == b.toLongLong();
    return a.toDouble() == b.toDouble();
}

} // namespace

KeyIndex::KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions)
    : m_keyColumns(std::move(keyColumns)), m_columnPositions(std::move(columnPositions))
{
    // A searched text is not cut to the column's size: a longer text matches no row.
    m_unlimitedColumns = m_keyColumns;
    for (ColumnDef &c : m_unlimitedColumns)
        c.size = 0;
}

bool KeyIndex::covers(int column) const
{
    return std::find(m_columnPositions.begin(), m_columnPositions.end(), column) !=
           m_columnPositions.end();
}

void KeyIndex::add(int rowId, const Row &row)
{
    const auto [bucket, added] = m_rows.try_emplace(hashOfRow(row), Bucket{rowId, {}});
    if (!added)
        bucket->second.others.push_back(rowId);
}

void KeyIndex::remove(int rowId, const Row &row)
{
    const auto bucket = m_rows.find(hashOfRow(row));
    if (bucket == m_rows.end())
        return;
    Bucket &b = bucket->second;
    if (b.first != rowId) {
        std::erase(b.others, rowId);
    } else if (b.others.empty()) {
        m_rows.erase(bucket);
    } else {
        b.first = b.others.back();
        b.others.pop_back();
    }
}

namespace
{

bool storedForm(const ColumnDef &column, const QVariant &v)
{
    return (column.type == ColumnType::Text && v.typeId() == QMetaType::QString) ||
           (column.type == ColumnType::Integer && v.typeId() == QMetaType::LongLong);
}

} // namespace

bool KeyIndex::inStoredForm(const QVariantList &values) const
{
    if (size_t(values.size()) != m_keyColumns.size())
        return false; // converted() says what is wrong
    for (size_t i = 0; i < m_unlimitedColumns.size(); ++i)
        if (!storedForm(m_unlimitedColumns[i], values[qsizetype(i)]))
            return false;
    return true;
}

std::vector<QVariant> KeyIndex::converted(const QVariantList &values) const
{
    if (size_t(values.size()) != m_keyColumns.size())
        throw Error(QStringLiteral("A busca tem %1 valores para %2 campos-chave.")
                        .arg(values.size())
                        .arg(m_keyColumns.size()));
    std::vector<QVariant> out;
    out.reserve(m_unlimitedColumns.size());
    for (size_t i = 0; i < m_unlimitedColumns.size(); ++i) {
        const ColumnDef &column = m_unlimitedColumns[i];
        const QVariant &v = values[qsizetype(i)];
        out.push_back(storedForm(column, v) ? v : storedValue(column, v));
    }
    return out;
}

quint64 KeyIndex::hashOfRow(const Row &row) const
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < m_columnPositions.size(); ++i)
        h = mix(h, hashPart(row[size_t(m_columnPositions[i])], m_keyColumns[i].type));
    return h;
}

quint64 KeyIndex::hashOfSearched(const QVariant *searched) const
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < m_keyColumns.size(); ++i)
        h = mix(h, hashPart(searched[i], m_keyColumns[i].type));
    return h;
}

bool KeyIndex::equals(const Row &row, const QVariant *searched) const
{
    for (size_t i = 0; i < m_columnPositions.size(); ++i)
        if (!samePart(row[size_t(m_columnPositions[i])], searched[i], m_keyColumns[i].type))
            return false;
    return true;
}

} // namespace mem
