#include "RowOrder.h"

#include <QtGlobal>
#include <QString>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace mem
{

// Blocks are cut at this size and split when twice as large.
static constexpr size_t blockSize = 256;

namespace
{

// One text per row whose plain code-unit order is the row's order by the sort columns, so that a
// full sort compares one contiguous text instead of walking the columns' variants: each part
// starts with 1 for null or 2 for a value (nulls first) and a text part ends with 0, lower than
// any character of a text; numbers are written as big-endian 16-bit units with the sign bit turned
// so that unsigned order is numeric order.
QString sortKey(const Columns &rows, int id, const std::vector<int> &columns, qsizetype length)
{
    QString key;
    key.reserve(length);
    const auto appendBits = [&key](quint64 bits) {
        for (int shift = 48; shift >= 0; shift -= 16)
            key += QChar(char16_t((bits >> shift) & 0xFFFF));
    };
    for (const int position : columns) {
        const ColumnData &c = rows[size_t(position)];
        if (c.isNull(id)) {
            key += QChar(char16_t(1));
            continue;
        }
        key += QChar(char16_t(2));
        switch (c.type()) {
        case ColumnType::Text:
            key += c.text(id);
            key += QChar(char16_t(0));
            break;
        case ColumnType::Integer:
            appendBits(quint64(c.integer(id)) ^ (quint64(1) << 63));
            break;
        case ColumnType::Float: {
            const double d = c.real(id) + 0.0;
            quint64 bits;
            std::memcpy(&bits, &d, sizeof bits);
            appendBits((bits >> 63) ? ~bits : bits ^ (quint64(1) << 63));
            break;
        }
        }
    }
    return key;
}

// Texts holding the character 0 cannot be told from a shorter text by the key above. Also gives
// the longest key, so that every key is made in one allocation.
bool keysAreFaithful(const Columns &rows, int count, const std::vector<int> &columns, qsizetype &length)
{
    length = 0;
    for (const int position : columns) {
        const ColumnData &c = rows[size_t(position)];
        qsizetype longest = 0;
        if (c.type() == ColumnType::Text) {
            for (int id = 0; id < count; ++id) {
                if (c.isNull(id))
                    continue;
                if (c.text(id).contains(QChar(char16_t(0))))
                    return false;
                longest = std::max(longest, c.text(id).size());
            }
        }
        length += 1 + (c.type() == ColumnType::Text ? longest + 1 : 4);
    }
    return true;
}

} // namespace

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
    m_waiting = -1;
    if (m_columns.empty())
        return;
    std::vector<int> ids(static_cast<size_t>(m_count));
    std::iota(ids.begin(), ids.end(), 0);
    qsizetype length = 0;
    if (keysAreFaithful(rows, m_count, m_columns, length)) {
        std::vector<QString> keys;
        keys.reserve(ids.size());
        for (const int id : ids)
            keys.push_back(sortKey(rows, id, m_columns, length));
        // Stable: ties keep insertion order, as before() decides them.
        std::stable_sort(ids.begin(), ids.end(), [&keys](int a, int b) {
            return QString::compare(keys[size_t(a)], keys[size_t(b)], Qt::CaseSensitive) < 0;
        });
    } else {
        std::sort(ids.begin(), ids.end(), [&](int a, int b) { return before(rows, a, b); });
    }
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
    const size_t b = blockFor(rowId, rows);
    std::vector<int> &block = m_blocks[b];
    block.erase(std::lower_bound(block.begin(), block.end(), rowId,
                                 [&](int x, int y) { return before(rows, x, y); }));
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
    return a < b;
}

size_t RowOrder::blockFor(int rowId, const Columns &rows) const
{
    const auto found =
        std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const std::vector<int> &block) {
            return before(rows, block.back(), rowId);
        });
    return found == m_blocks.end() ? m_blocks.size() - 1 : size_t(found - m_blocks.begin());
}

} // namespace mem
