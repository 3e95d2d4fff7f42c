#include "RowOrder.h"

#include "ColumnValue.h"

#include <QtGlobal>
#include <algorithm>
#include <numeric>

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

void RowOrder::sortBy(std::vector<SortColumn> columns, const std::vector<Row> &rows)
{
    m_columns = std::move(columns);
    m_blocks.clear();
    m_waiting = -1;
    if (m_columns.empty())
        return;
    std::vector<int> ids(static_cast<size_t>(m_count));
    std::iota(ids.begin(), ids.end(), 0);
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return before(rows, a, b); });
    for (size_t first = 0; first < ids.size(); first += blockSize)
        m_blocks.emplace_back(ids.begin() + first,
                              ids.begin() + std::min(first + blockSize, ids.size()));
}

bool RowOrder::sortsBy(int column) const
{
    return std::any_of(m_columns.begin(), m_columns.end(),
                       [column](const SortColumn &c) { return c.position == column; });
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

void RowOrder::hold(int rowId, int position, const std::vector<Row> &rows)
{
    if (m_columns.empty() || m_waiting == rowId)
        return;
    const size_t b = blockFor(rowId, rows);
    std::vector<int> &block = m_blocks[b];
    block.erase(std::lower_bound(block.begin(), block.end(), rowId,
                                 [&](int x, int y) { return before(rows, x, y); }));
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(b));
    m_waiting = rowId;
    m_waitingPosition = position;
}

void RowOrder::settle(const std::vector<Row> &rows)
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

int RowOrder::positionOf(int rowId, const std::vector<Row> &rows) const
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

bool RowOrder::before(const std::vector<Row> &rows, int a, int b) const
{
    for (const SortColumn &c : m_columns) {
        const int order = compareValues(rows[size_t(a)][size_t(c.position)],
                                        rows[size_t(b)][size_t(c.position)], c.type);
        if (order != 0)
            return order < 0;
    }
    return a < b;
}

size_t RowOrder::blockFor(int rowId, const std::vector<Row> &rows) const
{
    const auto found =
        std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const std::vector<int> &block) {
            return before(rows, block.back(), rowId);
        });
    return found == m_blocks.end() ? m_blocks.size() - 1 : size_t(found - m_blocks.begin());
}

} // namespace mem
