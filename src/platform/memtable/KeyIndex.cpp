#include "KeyIndex.h"

#include "ColumnValue.h"
#include "MemError.h"

#include <QString>
#include <algorithm>
#include <bit>

namespace mem
{
namespace
{

constexpr quint64 kNullNumber = 0x9e3779b97f4a7c15ULL;

quint64 mix(quint64 h, quint64 v)
{
    // 64-bit FNV-1a step over a whole word, then a multiply to spread the bits.
    h ^= v;
    h *= 0x100000001b3ULL;
    return h ^ (h >> 29);
}

// Null and empty text are the same key.
quint64 hashText(QStringView text)
{
    quint64 h = 0xcbf29ce484222325ULL ^ quint64(text.size());
    for (const QChar c : text)
        h = (h ^ c.unicode()) * 0x100000001b3ULL;
    return h;
}

quint64 hashOfValue(const KeyValue &value, ColumnType type)
{
    if (type == ColumnType::Text)
        return hashText(value.text()); // a null value views no text
    if (value.kind() == KeyValue::Kind::Null)
        return kNullNumber;
    return quint64(value.integer());
}

// A row's stored value as a key value, so that rows are hashed and compared as searched keys are.
KeyValue keyValueOf(const ColumnData &column, int rowId)
{
    if (column.isNull(rowId))
        return {};
    switch (column.type()) {
    case ColumnType::Integer:
        return KeyValue(column.integer(rowId));
    case ColumnType::Money:
        return KeyValue(column.money(rowId));
    case ColumnType::Text:
        break;
    }
    return KeyValue(QStringView(column.text(rowId)));
}

bool sameValue(const ColumnData &column, int rowId, const KeyValue &searched)
{
    if (column.type() == ColumnType::Text)
        return (column.isNull(rowId) ? QStringView() : QStringView(column.text(rowId))) == searched.text();
    const bool searchedNull = searched.kind() == KeyValue::Kind::Null;
    if (column.isNull(rowId) || searchedNull)
        return column.isNull(rowId) == searchedNull;
    return column.integer(rowId) == searched.integer();
}

KeyValue::Kind kindOf(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
        return KeyValue::Kind::Integer;
    case ColumnType::Money:
        return KeyValue::Kind::Money;
    case ColumnType::Text:
        break;
    }
    return KeyValue::Kind::Text;
}

} // namespace

KeyIndex::KeyIndex(std::vector<ColumnDef> keyColumns, std::vector<int> columnPositions)
    : m_keyColumns(std::move(keyColumns)), m_columnPositions(std::move(columnPositions))
{
    // A searched text is not cut to the column's size: a longer text matches no row.
    m_unlimitedColumns = m_keyColumns;
    for (ColumnDef &c : m_unlimitedColumns)
        c.size = 0;
    m_slots.resize(16);
    m_mask = m_slots.size() - 1;
    m_shift = 64 - 4;
}

bool KeyIndex::covers(int column) const
{
    return std::find(m_columnPositions.begin(), m_columnPositions.end(), column) != m_columnPositions.end();
}

void KeyIndex::setStale(int rowId)
{
    const size_t id = size_t(rowId);
    if (id >= m_state.size()) {
        m_state.resize(id + 1, State::Absent);
        m_hash.resize(id + 1);
    }
    if (m_state[id] == State::Stale)
        return;
    if (m_state[id] == State::Hashed)
        erase(m_hash[id], rowId);
    m_state[id] = State::Stale;
    m_stale.push_back(rowId);
}

void KeyIndex::clear()
{
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_used = 0;
    m_state.clear();
    m_hash.clear();
    m_stale.clear();
    m_keysRepeat = false;
    m_lastFound = -1;
}

void KeyIndex::rehashStale(const Columns &columns)
{
    // Room for all of them first, made once, rather than every row already placed being placed
    // again at each doubling.
    growFor(m_used + m_stale.size());
    for (const int rowId : m_stale) {
        const quint64 hash = hashOfRow(columns, rowId);
        m_hash[size_t(rowId)] = hash;
        m_state[size_t(rowId)] = State::Hashed;
        insert(hash, rowId, &columns);
    }
    m_stale.clear();
}

size_t KeyIndex::home(quint64 hash) const
{
    // Fibonacci hashing: the high bits of the product depend on every bit of the hash.
    return size_t((hash * 0x9e3779b97f4a7c15ULL) >> m_shift);
}

void KeyIndex::insert(quint64 hash, int rowId, const Columns *columns)
{
    growFor(m_used + 1);
    // A row with the same key has the same home, so it lies on the way to the free slot.
    size_t i = home(hash);
    for (; m_slots[i].rowId >= 0; i = (i + 1) & m_mask)
        if (columns && !m_keysRepeat && m_slots[i].tag == tagOf(hash) && sameKey(*columns, m_slots[i].rowId, rowId))
            m_keysRepeat = true;
    m_slots[i] = {tagOf(hash), rowId};
    ++m_used;
}

void KeyIndex::erase(quint64 hash, int rowId)
{
    size_t i = home(hash);
    while (m_slots[i].rowId != rowId) {
        if (m_slots[i].rowId < 0)
            return;
        i = (i + 1) & m_mask;
    }
    // Backward shift: a later slot of the run moves into the hole unless its home lies
    // cyclically after the hole, so that every probe still reaches its row without tombstones.
    for (size_t j = (i + 1) & m_mask; m_slots[j].rowId >= 0; j = (j + 1) & m_mask) {
        const size_t k = home(m_hash[size_t(m_slots[j].rowId)]);
        const bool homeAfterHole = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (!homeAfterHole) {
            m_slots[i] = m_slots[j];
            i = j;
        }
    }
    m_slots[i] = Slot{};
    --m_used;
}

void KeyIndex::growFor(size_t rows)
{
    if (2 * rows <= m_slots.size())
        return;
    size_t size = m_slots.size();
    while (2 * rows > size)
        size *= 2;
    std::vector<Slot> old(size);
    old.swap(m_slots);
    m_mask = m_slots.size() - 1;
    m_shift = 64 - std::countr_zero(m_slots.size());
    m_used = 0;
    for (const Slot &s : old)
        if (s.rowId >= 0)
            insert(m_hash[size_t(s.rowId)], s.rowId);
}

std::vector<QVariant> KeyIndex::storedForms(const QVariantList &values) const
{
    checkCount(size_t(values.size()));
    std::vector<QVariant> out;
    out.reserve(m_unlimitedColumns.size());
    for (size_t i = 0; i < m_unlimitedColumns.size(); ++i)
        out.push_back(storedValue(m_unlimitedColumns[i], values[qsizetype(i)]));
    return out;
}

void KeyIndex::checkCount(size_t values) const
{
    if (values != m_keyColumns.size())
        throw Error(QStringLiteral("A busca tem %1 valores para %2 campos-chave.").arg(values).arg(m_keyColumns.size()));
}

void KeyIndex::checkKinds(std::span<const KeyValue> values) const
{
    checkCount(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].kind() != KeyValue::Kind::Null && values[i].kind() != kindOf(m_keyColumns[i].type))
            throw Error(QStringLiteral("Valor de busca de outro tipo para o campo %1.").arg(m_keyColumns[i].name));
}

quint64 KeyIndex::hashOfRow(const Columns &columns, int rowId) const
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (const int position : m_columnPositions)
        h = mix(h, hashOfValue(keyValueOf(columns[size_t(position)], rowId), columns[size_t(position)].type()));
    return h;
}

quint64 KeyIndex::hashOfSearched(std::span<const KeyValue> searched) const
{
    quint64 h = 0xcbf29ce484222325ULL;
    for (size_t i = 0; i < m_keyColumns.size(); ++i)
        h = mix(h, hashOfValue(searched[i], m_keyColumns[i].type));
    return h;
}

bool KeyIndex::equals(const Columns &columns, int rowId, std::span<const KeyValue> searched) const
{
    for (size_t i = 0; i < m_columnPositions.size(); ++i)
        if (!sameValue(columns[size_t(m_columnPositions[i])], rowId, searched[i]))
            return false;
    return true;
}

bool KeyIndex::sameKey(const Columns &columns, int rowA, int rowB) const
{
    for (const int position : m_columnPositions)
        if (!sameValue(columns[size_t(position)], rowA, keyValueOf(columns[size_t(position)], rowB)))
            return false;
    return true;
}

} // namespace mem
