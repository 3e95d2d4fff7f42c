#pragma once

#include "ColumnData.h"

#include <vector>

namespace mem
{

// The current order of a table's rows: positions to row ids and back. Without sort columns it
// is the insertion order, and a row's position is its id. With sort columns the rows are ordered
// by them (see ColumnData::compare), ties by insertion order, and kept in blocks of a few hundred ids
// so that putting a row in its place moves one block's ids, not the whole table's.
//
// A row being filled does not move on every write: append() leaves it waiting at the end and
// hold() keeps an edited row waiting where it is, outside the blocks, until settle() puts it in
// its place. One row at most waits; the table settles it before it turns to another row or reads
// the order as a whole.
class RowOrder
{
public:
    void clear();
    // The positions of the sort columns, in order of precedence.
    void sortBy(std::vector<int> columns, const Columns &rows);
    bool sortsBy(int column) const;

    // Row ids are given out densely from 0, so rowId must be the number of rows so far.
    int append(int rowId);
    // Call before a sort column of the row at position changes, with no other row waiting.
    void hold(int rowId, int position, const Columns &rows);
    void settle(const Columns &rows);
    // Position of the waiting row, -1 when none waits.
    int waitingPosition() const { return m_waiting < 0 ? -1 : m_waitingPosition; }

    int size() const { return m_count; }
    // Nothing may wait here, except in idAt() for the waiting row's own position.
    int idAt(int position) const;
    int positionOf(int rowId, const Columns &rows) const;

    // Calls visit(rowId) for every row in order; nothing may wait.
    template <typename Visit> void forEach(Visit visit) const
    {
        if (m_columns.empty()) {
            for (int id = 0; id < m_count; ++id)
                visit(id);
            return;
        }
        for (const std::vector<int> &block : m_blocks)
            for (const int id : block)
                visit(id);
    }

private:
    bool before(const Columns &rows, int a, int b) const;
    // The block that holds rowId, or would hold it.
    size_t blockFor(int rowId, const Columns &rows) const;

    std::vector<int> m_columns;
    int m_count = 0;
    std::vector<std::vector<int>> m_blocks; // with sort columns: the ids in order, but the waiting
    int m_waiting = -1;
    int m_waitingPosition = -1;
};

} // namespace mem
