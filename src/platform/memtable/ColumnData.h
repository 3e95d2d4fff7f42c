#pragma once

#include "ColumnDef.h"
#include "Dinheiro.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace mem
{

// The values of one column for every row, by row id, each stored as its column's type: a table
// of many rows keeps plain integers, counts of cents and texts side by side rather than a variant per
// cell. A null is a missing value; a null text and an empty text differ here (the key lookups
// take them as equal, the filters do not).
//
// Texts sit in a pool, each row holding the number of its text: a row given the same text as
// the one stored just before it shares that text's entry. Rows are mostly filled in the order
// of the classification they repeat, so a column of a few codes or names costs four bytes a row
// rather than a text each.
class ColumnData
{
public:
    explicit ColumnData(ColumnType type) : m_type(type) {}

    ColumnType type() const { return m_type; }
    void appendNull();
    void reserve(size_t rows);
    void clear();

    bool isNull(int id) const { return !m_present[size_t(id)]; }
    // The value of a row that is not null, read as the column's type; integer() of a Money
    // column is its count of cents, which orders and compares as the amounts do.
    qint64 integer(int id) const { return m_integers[size_t(id)]; }
    Dinheiro money(int id) const { return Dinheiro::deCentavos(m_integers[size_t(id)]); }
    const QString &text(int id) const { return m_pool[m_textNumbers[size_t(id)]]; }

    // Null QVariant for null; otherwise qint64, Dinheiro or QString.
    QVariant value(int id) const;
    // v as the column stores it (see storedValue); throws mem::Error when v does not fit.
    void set(int id, const ColumnDef &column, const QVariant &v);
    // A value of the column's own type; a text is cut to size when size > 0.
    void setInteger(int id, qint64 v)
    {
        m_present[size_t(id)] = 1;
        m_integers[size_t(id)] = v;
    }
    void setMoney(int id, Dinheiro v) { setInteger(id, v.centavos()); }
    void setText(int id, QString v, int size);
    // Whether v holds a value of the type a column of `type` stores (not null).
    static bool holdsOwnType(ColumnType type, const QVariant &v);

    // Order of two rows' values: nulls first, numbers by value, texts by their characters
    // (case-sensitive). Negative, zero or positive.
    int compare(int a, int b) const;

private:
    // `own`: a value of the column's type (not null).
    void storeOwn(int id, const ColumnDef &column, const QVariant &own);
    void storeNull(size_t i);

    ColumnType m_type;
    std::vector<char> m_present;
    // Only the vector of the column's type holds values (integers and cents share one); the
    // others stay empty.
    std::vector<qint64> m_integers;
    std::vector<quint32> m_textNumbers; // by row id, into m_pool
    std::vector<QString> m_pool{QString()}; // entry 0: the text of rows without one
    bool m_lastPooledShared = false;        // whether several rows hold the pool's last entry
};

// A table's rows, stored column by column; a row is its id, the order in which it was appended.
using Columns = std::vector<ColumnData>;

} // namespace mem
