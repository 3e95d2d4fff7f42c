#pragma once

#include "ColumnData.h"
#include "ColumnDef.h"
#include "KeyIndex.h"
#include "KeyValue.h"
#include "MemError.h"
#include "RowOrder.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <map>
#include <span>
#include <vector>

namespace mem
{

// An in-memory table with typed columns: the result tables of the Quadros.
//
// Rows are addressed by their position in the current order: the index order when an index is
// set, else the insertion order. With an index set, the row being filled (the one just appended,
// or one whose index column was just written) keeps its position while it is read and written;
// it moves to its place in the index order as soon as the table is addressed at another row,
// appended to, searched, summed or re-indexed. Positions taken before such a move may shift, and
// a scan that starts at the waiting row's own position still finds it there first.
//
// Values are stored column by column, each as its column's type. Appending with an index set
// costs a move of the positions after the new row's place; a lookup by key costs one hash probe.
// Not for concurrent use: even the const searches update internal state (the waiting row, the
// hashes).
//
// Faults (unknown column, value that does not fit, malformed filter, row out of range) throw
// mem::Error.
class MemTable
{
public:
    bool hasDefinitions() const { return !m_columns.empty(); }
    // Throws when the table already has columns.
    void define(std::vector<ColumnDef> columns);
    const std::vector<ColumnDef> &columns() const { return m_columns; }
    // Case-insensitive.
    int columnIndex(const QString &name) const;

    // Drops all rows; the columns and the index stay.
    void clear();
    int rowCount() const { return m_rowCount; }

    // A new row with every column null; returns its position.
    int append();
    // Room for `rows` rows in all, so that appending many rows does not move the stored ones.
    void reserve(int rows);
    // Null QVariant for null; otherwise qint64, Dinheiro or QString by the column's type.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const;
    // Integer -> qint64, Money -> Dinheiro (see toMoney), Text -> QString cut to the column's size; null stays
    // null and an empty text stays an empty text.
    void setValue(int row, int column, const QVariant &v);
    void setValue(int row, const QString &column, const QVariant &v);
    // The same for a value of the column's own type, stored without a variant; a value of another
    // type goes through setValue's conversion.
    void setInteger(int row, int column, qint64 v);
    void setMoney(int row, int column, Dinheiro v);
    void setText(int row, int column, QString v);

    // Position of the first row, in the current order, whose key columns ("QUADRO;RECEITA")
    // equal values: Integer and Money columns by number, Text columns by exact case-sensitive
    // text with null taken as empty text. -1 when none. One hash probe per call: the hash of a
    // key list is made on its first use and kept up to date with the rows appended and written.
    int locate(const QString &keyColumns, const QVariantList &values) const;
    // The same with values already of their columns' kinds (or null), read in place: no text is
    // copied. Throws mem::Error for a value of another kind.
    int locate(const QString &keyColumns, std::span<const KeyValue> values) const;

    // Orders the rows by the columns ("QUADRO;SEQ;RECEITA"): nulls first, numbers by value,
    // texts by text order, ties in insertion order. Rows appended or edited afterwards take
    // their place in it. An empty text goes back to insertion order.
    void setIndex(const QString &columns);
    QString index() const { return m_index; }

    // Exact sum of a Money column over the rows matching filter (all rows when the filter is
    // empty), null counting as 0; throws ErroDinheiro past the range of a count of cents. Filter
    // language: see FilterExpression.
    Dinheiro sum(const QString &column, const QString &filter = {}) const;
    // Positions of the rows matching filter, in the current order.
    std::vector<int> rowsMatching(const QString &filter) const;

private:
    std::vector<int> columnList(const QString &names) const;
    void checkColumn(int column) const;
    // The id of the row at position; the waiting row settles first unless it is the one asked.
    int rowIdAt(int position) const;
    KeyIndex &keyIndexFor(const std::vector<int> &keyColumns) const;
    KeyIndex &keyIndexForList(const QString &keyColumns) const;
    int firstMatch(KeyIndex &index, std::span<const KeyValue> values) const;
    // The id of the row at position, about to have column written: the row leaves its place in
    // the order and in the hashes that read the column, to take its new one when next asked.
    int idForWriting(int row, int column);
    std::vector<ColumnDef> m_columns;
    QHash<QString, int> m_columnsByName;      // case-folded name -> column
    QHash<QString, int> m_columnsByExactName; // name as defined -> column
    mutable QHash<QString, std::vector<int>> m_keyLists; // "QUADRO;RECEITA" -> columns
    // The key list of the last lookup and its index; a copied or moved table starts without it,
    // since the index it points to belongs to the table it was taken from.
    struct UltimaBusca
    {
        QString keyList;
        KeyIndex *index = nullptr;
        UltimaBusca() = default;
        UltimaBusca(const UltimaBusca &) {}
        UltimaBusca &operator=(const UltimaBusca &)
        {
            keyList.clear();
            index = nullptr;
            return *this;
        }
    };
    mutable UltimaBusca m_ultimaBusca;
    Columns m_data; // one per column, by row id, which is the insertion order
    int m_rowCount = 0;
    mutable std::vector<char> m_keyColumn; // by column: whether some key index reads it
    QString m_index;
    // Both are kept in step with the rows; the const searches settle or build them on demand.
    mutable RowOrder m_order;
    mutable std::map<std::vector<int>, KeyIndex> m_keyIndexes;
};

} // namespace mem
