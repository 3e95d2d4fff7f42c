/*
 * Keeps row ids sorted by the chosen columns in a list of short sorted blocks, so that placing a
 * row does not shift all the ids after it. Without sort columns there are no blocks and a row's
 * position is its id. At most one row waits outside the blocks: append and hold set it aside, and
 * settle places it by its current values. Rows are found by binary search on those values, so hold
 * must run before a value is written and settle after.
 */
#include "RowOrder.h"

#include "ColumnRanks.h"

#include <QtGlobal>
#include <algorithm>
#include <bit>

namespace mem
{

// Blocks are cut at this size and split when twice as large.
static constexpr size_t blockSize = 256;

void RowOrder::clear()
{
    m_count = 0;
    m_blocks.clear();
    m_waiting = -1;
}

void RowOrder::sortBy(std::vector<int> columns, const Columns &rows)
{
    m_columns = std::move(columns);
    m_blocks.clear();
    // The ids below m_count include a waiting row, so the sort places it too.
    m_waiting = -1;
    if (m_columns.empty())
        return;
    // The rows' values become ranks among their column's values, and the ranks of the leading
    // columns are laid side by side in one word per row, as many as fit: the sort compares that
    // word, then the ranks of any columns left over, then the row ids, so that ties keep
    // insertion order as before() decides them.
    std::vector<std::pair<quint64, int>> keys(static_cast<size_t>(m_count));
    for (int id = 0; id < m_count; ++id)
        keys[size_t(id)].second = id;
    std::vector<std::vector<quint32>> leftOver;
    int bits = 0;
    for (const int position : m_columns) {
        ColumnRanks ranks = rankColumn(rows[size_t(position)], m_count);
        // Highest ranks 5 and 9 take 3 and 4 bits, so ranks 2 and 7 pack into 2 * 16 + 7 = 39. A
        // column whose highest rank is 0 takes no bits.
        const int width = std::bit_width(ranks.highest);
        // Once one column is left over, the later ones are too: packed into the word, they would
        // be compared before it.
        if (!leftOver.empty() || bits + width > 64) {
            leftOver.push_back(std::move(ranks.ofRow));
            continue;
        }
        bits += width;
        if (width > 0)
            for (auto &[key, id] : keys)
                key = (key << width) | ranks.ofRow[size_t(id)];
    }
    if (leftOver.empty()) {
        std::sort(keys.begin(), keys.end());
    } else {
        std::sort(keys.begin(), keys.end(), [&leftOver](const auto &a, const auto &b) {
            if (a.first != b.first)
                return a.first < b.first;
            for (const std::vector<quint32> &ranks : leftOver)
                if (ranks[size_t(a.second)] != ranks[size_t(b.second)])
                    return ranks[size_t(a.second)] < ranks[size_t(b.second)];
            return a.second < b.second;
        });
    }
    std::vector<int> ids(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        ids[i] = keys[i].second;
    for (size_t first = 0; first < ids.size(); first += blockSize)
        m_blocks.emplace_back(ids.begin() + first,
                              ids.begin() + std::min(first + blockSize, ids.size()));
}

bool RowOrder::sortsBy(int column) const
{
    return std::find(m_columns.begin(), m_columns.end(), column) != m_columns.end();
}

int RowOrder::append(int rowId)
{
    m_count = rowId + 1;
    if (!m_columns.empty()) {
        m_waiting = rowId;
        m_waitingPosition = rowId;
    }
    return rowId;
}

void RowOrder::hold(int rowId, int position, const Columns &rows)
{
    if (m_columns.empty() || m_waiting == rowId)
        return;
    // The stored values must still be the ones the row was placed by, or the search misses it.
    const size_t b = blockFor(rowId, rows);
    std::vector<int> &block = m_blocks[b];
    block.erase(std::lower_bound(block.begin(), block.end(), rowId,
                                 [&](int x, int y) { return before(rows, x, y); }));
    // blockFor reads the last id of a block, so none may stay empty.
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(b));
    m_waiting = rowId;
    m_waitingPosition = position;
}

void RowOrder::settle(const Columns &rows)
{
    if (m_waiting < 0)
        return;
    const int row = m_waiting;
    m_waiting = -1;
    if (m_blocks.empty()) {
        m_blocks.push_back({row});
        return;
    }
    const size_t b = blockFor(row, rows);
    std::vector<int> &block = m_blocks[b];
    block.insert(std::lower_bound(block.begin(), block.end(), row,
                                  [&](int x, int y) { return before(rows, x, y); }),
                 row);
    // At 512 rows the block splits into two of 256. Inserting the upper half may move the blocks,
    // so block is not used after it.
    if (block.size() >= 2 * blockSize) {
        std::vector<int> upper(block.begin() + blockSize, block.end());
        block.resize(blockSize);
        m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(b) + 1, std::move(upper));
    }
}

int RowOrder::idAt(int position) const
{
    if (m_columns.empty())
        return position;
    // The blocks lack the waiting row, so only its own position can be answered.
    if (m_waiting >= 0) {
        Q_ASSERT(position == m_waitingPosition);
        return m_waiting;
    }
    for (const std::vector<int> &block : m_blocks) {
        if (size_t(position) < block.size())
            return block[size_t(position)];
        position -= int(block.size());
    }
    return -1; // the table checks positions before asking
}

int RowOrder::positionOf(int rowId, const Columns &rows) const
{
    if (m_columns.empty())
        return rowId;
    Q_ASSERT(m_waiting < 0);
    const size_t b = blockFor(rowId, rows);
    int position = 0;
    for (size_t i = 0; i < b; ++i)
        position += int(m_blocks[i].size());
    const std::vector<int> &block = m_blocks[b];
    return position + int(std::lower_bound(block.begin(), block.end(), rowId,
                                           [&](int x, int y) { return before(rows, x, y); }) -
                          block.begin());
}

bool RowOrder::before(const Columns &rows, int a, int b) const
{
    for (const int position : m_columns) {
        const int order = rows[size_t(position)].compare(a, b);
        if (order != 0)
            return order < 0;
    }
    // The id makes the order total, so a binary search lands on the exact row.
    return a < b;
}

size_t RowOrder::blockFor(int rowId, const Columns &rows) const
{
    // Finds the first block whose last row does not come before rowId: the one that holds the row,
    // or where it belongs. A row past all blocks goes to the last one. There must be a block,
    // since size() - 1 would wrap.
    const auto found =
        std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const std::vector<int> &block) {
            return before(rows, block.back(), rowId);
        });
    return found == m_blocks.end() ? m_blocks.size() - 1 : size_t(found - m_blocks.begin());
}

} // namespace mem
