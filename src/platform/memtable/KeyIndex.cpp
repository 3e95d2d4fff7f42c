#include "KeyIndex.h"

#include "ColumnValue.h"
#include "MemError.h"

#include <algorithm>

namespace mem
{

KeyIndex::KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions)
    : m_keyColumns(std::move(keyColumns)), m_columnPositions(std::move(columnPositions))
{
}

bool KeyIndex::covers(int column) const
{
    return std::find(m_columnPositions.begin(), m_columnPositions.end(), column) !=
           m_columnPositions.end();
}

void KeyIndex::add(int rowId, const Row &row)
{
    m_rows[keyOf(row)].push_back(rowId);
}

void KeyIndex::remove(int rowId, const Row &row)
{
    const auto bucket = m_rows.find(keyOf(row));
    if (bucket == m_rows.end())
        return;
    std::erase(*bucket, rowId);
    if (bucket->empty())
        m_rows.erase(bucket);
}

const std::vector<int> &KeyIndex::find(const QVariantList &values) const
{
    static const std::vector<int> none;
    const auto bucket = m_rows.constFind(keyOf(values));
    return bucket == m_rows.constEnd() ? none : *bucket;
}

QString KeyIndex::keyOf(const Row &row) const
{
    QString key;
    for (size_t i = 0; i < m_columnPositions.size(); ++i)
        appendPart(key, row[size_t(m_columnPositions[i])], m_keyColumns[i].type);
    return key;
}

QString KeyIndex::keyOf(const QVariantList &values) const
{
    if (size_t(values.size()) != m_keyColumns.size())
        throw Error(QStringLiteral("A busca tem %1 valores para %2 campos-chave.")
                        .arg(values.size())
                        .arg(m_keyColumns.size()));
    QString key;
    for (size_t i = 0; i < m_keyColumns.size(); ++i) {
        // A searched text is not cut to the column's size: a longer text matches no row.
        ColumnDef unlimited = m_keyColumns[i];
        unlimited.size = 0;
        appendPart(key, storedValue(unlimited, values[qsizetype(i)]), unlimited.type);
    }
    return key;
}

// Each part is self-delimiting (texts carry their length), so no two keys run together.
void KeyIndex::appendPart(QString &key, const QVariant &stored, ColumnType type)
{
    switch (type) {
    case ColumnType::Text: {
        const QString text = stored.toString();
        key += QLatin1Char('T') + QString::number(text.size()) + QLatin1Char(':') + text;
        break;
    }
    case ColumnType::Integer:
        key += stored.isNull()
                   ? QStringLiteral("I;")
                   : QLatin1Char('I') + QString::number(stored.toLongLong()) + QLatin1Char(';');
        break;
    case ColumnType::Float:
        // + 0.0 turns -0.0 into 0.0, which compares equal to it.
        key += stored.isNull()
                   ? QStringLiteral("F;")
                   : QLatin1Char('F') + QString::number(stored.toDouble() + 0.0, 'g', 17) +
                         QLatin1Char(';');
        break;
    }
}

} // namespace mem
