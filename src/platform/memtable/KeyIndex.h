#pragma once

#include "ColumnDef.h"
#include "Row.h"

#include <QVariantList>
#include <unordered_map>
#include <vector>

namespace mem
{

// Hash of the rows by the values of a fixed list of key columns, kept up to date by the table on
// every append and write, so that a lookup costs one hash probe. Integers compare as integers,
// texts exactly with null taken as empty text. The hash is computed from the values themselves
// (no key text is built) and the few rows that share a hash are compared value by value.
class KeyIndex
{
public:
    KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions);

    bool covers(int column) const;

    void add(int rowId, const Row &row);
    // row must hold the values the row had when it was added.
    void remove(int rowId, const Row &row);
    void clear() { m_rows.clear(); }

    // Calls visit(rowId) for every row whose key equals values (one per key column), in no
    // particular order. Throws mem::Error when a value does not fit its column.
    template <typename Visit>
    void forEachMatch(const QVariantList &values, const std::vector<Row> &rows, Visit visit) const
    {
        // Values usually arrive in their stored form; only the others are converted (a copy).
        std::vector<QVariant> conversion;
        const QVariant *searched = inStoredForm(values) ? values.constData() : (conversion = converted(values)).data();
        const auto found = m_rows.find(hashOfSearched(searched));
        if (found == m_rows.end())
            return;
        if (equals(rows[size_t(found->second.first)], searched))
            visit(found->second.first);
        for (const int id : found->second.others)
            if (equals(rows[size_t(id)], searched))
                visit(id);
    }

private:
    std::vector<QVariant> converted(const QVariantList &values) const;
    bool inStoredForm(const QVariantList &values) const;
    quint64 hashOfRow(const Row &row) const;
    quint64 hashOfSearched(const QVariant *searched) const;
    bool equals(const Row &row, const QVariant *searched) const;

    std::vector<ColumnDef> m_keyColumns;
    std::vector<ColumnDef> m_unlimitedColumns; // the key columns without their size limit
    std::vector<int> m_columnPositions;
    // Rows by hash: nearly always one; rows with equal keys or a colliding hash go to `others`.
    struct Bucket
    {
        int first;
        std::vector<int> others;
    };
    std::unordered_map<quint64, Bucket> m_rows;
};

} // namespace mem
