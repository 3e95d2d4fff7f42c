#pragma once

#include "ColumnData.h"
#include "ColumnDef.h"
#include "KeyValue.h"

#include <QVariantList>
#include <span>
#include <vector>

namespace mem
{

// Hash of the rows by the values of a fixed list of key columns, so that a lookup costs one hash
// probe. Integers compare as integers, texts exactly with null taken as empty text. The hash is
// computed from the values themselves (no key text is built) and the rows that share a hash are
// compared value by value.
//
// A row whose key is being written (a new row, or one whose key column changes) is set aside as
// stale and hashed again at the next lookup: a row filled column by column is hashed once, not
// once per column. The slots sit in one array (open addressing, linear probing), each holding a
// row's hash tag and id, so a probe reads one cache line rather than chasing list nodes.
//
// While no two rows share a key, a lookup first tries the row appended after the one it found
// last: the passes of a Quadro give their classifications in the same order, one after another,
// and that row is then found without hashing the key or touching the slots.
class KeyIndex
{
public:
    KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions);

    bool covers(int column) const;

    // The row (new, or about to have a key column written) leaves the hash until the next lookup.
    void setStale(int rowId);
    void clear();

    // values (one per key column) as the key columns store them, texts not cut to the column's
    // size (a longer text matches no row). Throws mem::Error when the count differs or a value
    // does not fit its column.
    std::vector<QVariant> storedForms(const QVariantList &values) const;

    // Calls visit(rowId) for every row whose key equals values (one per key column, each of its
    // column's kind or null), in no particular order. Throws mem::Error otherwise.
    template <typename Visit> void forEachMatch(std::span<const KeyValue> values, const Columns &columns, Visit visit)
    {
        checkKinds(values);
        rehashStale(columns);
        const size_t next = size_t(m_lastFound + 1);
        if (!m_keysRepeat && m_lastFound >= 0 && next < m_state.size() && m_state[next] == State::Hashed &&
            equals(columns, int(next), values)) {
            m_lastFound = int(next); // the only row with this key
            visit(m_lastFound);
            return;
        }
        const quint64 hash = hashOfSearched(values);
        for (size_t i = home(hash); m_slots[i].rowId >= 0; i = (i + 1) & m_mask)
            if (m_slots[i].tag == tagOf(hash) && equals(columns, m_slots[i].rowId, values)) {
                m_lastFound = m_slots[i].rowId;
                visit(m_lastFound);
            }
    }

private:
    // Eight bytes, so that the slots of a large table take half the cache lines: the high half
    // of the row's hash tells most rows apart before their values are compared, and the whole
    // hash, kept by row, places the row again when the slots grow.
    struct Slot
    {
        quint32 tag = 0;
        int rowId = -1; // -1: empty
    };
    static quint32 tagOf(quint64 hash) { return quint32(hash >> 32); }
    enum class State : char { Absent, Hashed, Stale };

    void checkCount(size_t values) const;
    void checkKinds(std::span<const KeyValue> values) const;
    quint64 hashOfRow(const Columns &columns, int rowId) const;
    quint64 hashOfSearched(std::span<const KeyValue> searched) const;
    bool equals(const Columns &columns, int rowId, std::span<const KeyValue> searched) const;
    bool sameKey(const Columns &columns, int rowA, int rowB) const;

    void rehashStale(const Columns &columns);
    size_t home(quint64 hash) const;
    // Places the row; with `columns`, also notes whether a row placed before has the same key.
    void insert(quint64 hash, int rowId, const Columns *columns = nullptr);
    void erase(quint64 hash, int rowId);
    // Slots for at least `rows` rows at most half full, the rows placed again.
    void growFor(size_t rows);

    std::vector<ColumnDef> m_keyColumns;
    std::vector<ColumnDef> m_unlimitedColumns; // the key columns without their size limit
    std::vector<int> m_columnPositions;
    std::vector<Slot> m_slots; // a power of two, at most half of them used
    size_t m_mask = 0;
    int m_shift = 64;
    size_t m_used = 0;
    std::vector<State> m_state;  // by row id
    std::vector<quint64> m_hash; // by row id, of the rows hashed
    std::vector<int> m_stale;
    bool m_keysRepeat = false; // two rows have had the same key since the last clear()
    int m_lastFound = -1;
};

} // namespace mem
