#pragma once

#include "ColumnDef.h"
#include "Row.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <vector>

namespace mem
{

// Hash of the rows by the values of a fixed list of key columns, kept up to date by the table on
// every append and write, so that a lookup costs one hash probe. Integers compare as integers,
// texts exactly with null taken as empty text.
class KeyIndex
{
public:
    KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions);

    bool covers(int column) const;

    void add(int rowId, const Row &row);
    // row must hold the values the row had when it was added.
    void remove(int rowId, const Row &row);
    void clear() { m_rows.clear(); }

    // Ids of the rows whose key equals values (one per key column), in no particular order.
    // Throws mem::Error when a value does not fit its column.
    const std::vector<int> &find(const QVariantList &values) const;

private:
    QString keyOf(const Row &row) const;
    QString keyOf(const QVariantList &values) const;
    static void appendPart(QString &key, const QVariant &stored, ColumnType type);

    std::vector<ColumnDef> m_keyColumns;
    std::vector<int> m_columnPositions;
    QHash<QString, std::vector<int>> m_rows;
};

} // namespace mem
