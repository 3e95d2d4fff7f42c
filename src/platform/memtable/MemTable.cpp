/*
 * Stores values column by column under row ids that count up from 0 in insertion order, while
 * m_order turns the positions callers use into ids. Reading or writing one cell goes through
 * rowIdAt, which checks the position and settles another row still waiting for its place. A write
 * also goes through idForWriting, which takes the row out of the sort order and the key hashes
 * while its old value is still stored. Searches settle the order, let the index rehash its stale
 * rows and turn the ids found back into positions.
 */
#include "MemTable.h"

#include "ColumnValue.h"
#include "FilterExpression.h"

namespace mem
{

void MemTable::define(std::vector<ColumnDef> columns)
{
    if (hasDefinitions())
        throw Error(QStringLiteral("A tabela já tem campos definidos."));
    if (columns.empty())
        throw Error(QStringLiteral("A tabela precisa de ao menos um campo."));
    // All names are checked before any member changes, so a throw leaves the table undefined.
    // Folding makes "Valor" and "VALOR" a repeat.
    QHash<QString, int> byName;
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString key = columns[i].name.toCaseFolded();
        if (key.isEmpty() || byName.contains(key))
            throw Error(
                QStringLiteral("Nome de campo vazio ou repetido: \"%1\".").arg(columns[i].name));
        byName.insert(key, int(i));
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        m_columnsByExactName.insert(columns[i].name, int(i));
        m_data.emplace_back(columns[i].type);
    }
    m_keyColumn.assign(columns.size(), 0);
    m_columns = std::move(columns);
    m_columnsByName = std::move(byName);
}

int MemTable::columnIndex(const QString &name) const
{
    // Callers nearly always spell the name as defined: that costs one probe and no folding.
    const auto exact = m_columnsByExactName.constFind(name);
    if (exact != m_columnsByExactName.constEnd())
        return *exact;
    const auto found = m_columnsByName.constFind(name.trimmed().toCaseFolded());
    if (found == m_columnsByName.constEnd())
        throw Error(QStringLiteral("Campo %1 não encontrado.").arg(name));
    return *found;
}

void MemTable::clear()
{
    for (ColumnData &c : m_data)
        c.clear();
    m_rowCount = 0;
    m_order.clear();
    // The indexes are emptied rather than dropped, so the pointer in m_ultimaBusca stays valid.
    for (auto &[keyColumns, keyIndex] : m_keyIndexes)
        keyIndex.clear();
}

int MemTable::append()
{
    if (!hasDefinitions())
        throw Error(QStringLiteral("A tabela não tem campos definidos."));
    // The order holds only one waiting row, so the previous one is placed before this one starts
    // waiting. The new row then comes last, and its position equals its id.
    m_order.settle(m_data);
    const int id = m_rowCount++;
    for (ColumnData &c : m_data)
        c.appendNull();
    for (auto &[keyColumns, keyIndex] : m_keyIndexes)
        keyIndex.setStale(id);
    return m_order.append(id);
}

void MemTable::reserve(int rows)
{
    for (ColumnData &c : m_data)
        c.reserve(size_t(rows));
}

QVariant MemTable::value(int row, int column) const
{
    checkColumn(column);
    return m_data[size_t(column)].value(rowIdAt(row));
}

QVariant MemTable::value(int row, const QString &column) const
{
    return value(row, columnIndex(column));
}

void MemTable::setValue(int row, int column, const QVariant &v)
{
    checkColumn(column);
    const ColumnDef &def = m_columns[size_t(column)];
    // Values nearly always arrive as the column's own type; the others are converted, and so
    // checked, before the row leaves its place in the order or in the hashes.
    QVariant converted;
    // The conditional yields a reference, so a value of the column's own type is not copied;
    // converted is declared outside it to outlive the call to set.
    const QVariant &stored = ColumnData::holdsOwnType(def.type, v) ? v : (converted = storedValue(def, v));
    // idForWriting runs as an argument, before set stores anything, because the order finds the
    // row by its old value.
    m_data[size_t(column)].set(idForWriting(row, column), def, stored);
}

void MemTable::setInteger(int row, int column, qint64 v)
{
    checkColumn(column);
    if (m_columns[size_t(column)].type != ColumnType::Integer)
        return setValue(row, column, QVariant::fromValue(v));
    m_data[size_t(column)].setInteger(idForWriting(row, column), v);
}

void MemTable::setMoney(int row, int column, Dinheiro v)
{
    checkColumn(column);
    if (m_columns[size_t(column)].type != ColumnType::Money)
        return setValue(row, column, QVariant::fromValue(v));
    m_data[size_t(column)].setMoney(idForWriting(row, column), v);
}

void MemTable::setText(int row, int column, QString v)
{
    checkColumn(column);
    if (m_columns[size_t(column)].type != ColumnType::Text)
        return setValue(row, column, v);
    m_data[size_t(column)].setText(idForWriting(row, column), std::move(v), m_columns[size_t(column)].size);
}

int MemTable::idForWriting(int row, int column)
{
    // This settles any other waiting row, so hold never replaces one that has not been placed.
    const int id = rowIdAt(row);
    if (m_order.sortsBy(column))
        m_order.hold(id, row, m_data);
    // The flag spares columns that no key reads the walk over the indexes.
    if (m_keyColumn[size_t(column)])
        for (auto &[keyColumns, keyIndex] : m_keyIndexes)
            if (keyIndex.covers(column))
                keyIndex.setStale(id);
    return id;
}

void MemTable::setValue(int row, const QString &column, const QVariant &v)
{
    setValue(row, columnIndex(column), v);
}

KeyIndex &MemTable::keyIndexForList(const QString &keyColumns) const
{
    // A generator asks with the same key list text row after row: the one we keep a copy of
    // shares its characters, so equal data pointers mean the same list without hashing it.
    if (m_ultimaBusca.index && keyColumns.constData() == m_ultimaBusca.keyList.constData() &&
        keyColumns.size() == m_ultimaBusca.keyList.size())
        return *m_ultimaBusca.index;
    // Parsed lists are kept by their text. Two spellings of the same columns get two entries here
    // but share one KeyIndex, which is found by column numbers.
    auto cached = m_keyLists.constFind(keyColumns);
    if (cached == m_keyLists.constEnd())
        cached = m_keyLists.insert(keyColumns, columnList(keyColumns));
    if (cached->empty())
        throw Error(QStringLiteral("A busca precisa de ao menos um campo-chave."));
    m_ultimaBusca.keyList = keyColumns;
    m_ultimaBusca.index = &keyIndexFor(*cached); // map nodes never move
    return *m_ultimaBusca.index;
}

int MemTable::locate(const QString &keyColumns, const QVariantList &values) const
{
    KeyIndex &index = keyIndexForList(keyColumns);
    // The keys view the texts held in stored, which therefore has to live until firstMatch
    // returns.
    const std::vector<QVariant> stored = index.storedForms(values);
    std::vector<KeyValue> key;
    key.reserve(stored.size());
    for (const QVariant &v : stored)
        key.push_back(KeyValue::of(v));
    return firstMatch(index, key);
}

int MemTable::locate(const QString &keyColumns, std::span<const KeyValue> values) const
{
    return firstMatch(keyIndexForList(keyColumns), values);
}

int MemTable::firstMatch(KeyIndex &index, std::span<const KeyValue> values) const
{
    // positionOf needs every row in its block. Matches come in no particular order, so the
    // smallest position is kept: ids 7 and 2 at positions 3 and 5 give 3.
    m_order.settle(m_data);
    int first = -1;
    index.forEachMatch(values, m_data, [&](int id) {
        const int position = m_order.positionOf(id, m_data);
        if (first < 0 || position < first)
            first = position;
    });
    return first;
}

void MemTable::setIndex(const QString &columns)
{
    // An unknown column throws from columnList before the order or m_index changes.
    m_order.sortBy(columnList(columns), m_data);
    m_index = columns;
}

Dinheiro MemTable::sum(const QString &column, const QString &filter) const
{
    const int summed = columnIndex(column);
    if (m_columns[size_t(summed)].type != ColumnType::Money)
        throw Error(QStringLiteral("O campo %1 não é um valor e não pode ser somado.")
                        .arg(m_columns[size_t(summed)].name));
    const FilterExpression expression = FilterExpression::parse(filter, m_columns);
    m_order.settle(m_data);
    const ColumnData &values = m_data[size_t(summed)];
    Dinheiro total;
    m_order.forEach([&](int id) {
        if (expression.matches(m_data, id) && !values.isNull(id))
            total += values.money(id);
    });
    return total;
}

std::vector<int> MemTable::rowsMatching(const QString &filter) const
{
    const FilterExpression expression = FilterExpression::parse(filter, m_columns);
    m_order.settle(m_data);
    std::vector<int> positions;
    int position = 0;
    m_order.forEach([&](int id) {
        if (expression.matches(m_data, id))
            positions.push_back(position);
        // Counted for unmatched rows too: matches in the first and third rows give 0 and 2.
        ++position;
    });
    return positions;
}

std::vector<int> MemTable::columnList(const QString &names) const
{
    std::vector<int> columns;
    // A blank text gives an empty list: insertion order for setIndex, an error for a search. "A;"
    // throws, since the empty name after the semicolon matches no column.
    if (names.trimmed().isEmpty())
        return columns;
    for (const QString &name : names.split(u';'))
        columns.push_back(columnIndex(name));
    return columns;
}

void MemTable::checkColumn(int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        throw Error(QStringLiteral("A tabela não tem o campo de número %1.").arg(column));
}

int MemTable::rowIdAt(int position) const
{
    if (position < 0 || position >= rowCount())
        throw Error(QStringLiteral("A tabela não tem a linha %1.").arg(position));
    // Settling may shift rows, so position is then read in the resulting order.
    if (m_order.waitingPosition() != position)
        m_order.settle(m_data);
    return m_order.idAt(position);
}

KeyIndex &MemTable::keyIndexFor(const std::vector<int> &keyColumns) const
{
    auto found = m_keyIndexes.find(keyColumns);
    if (found != m_keyIndexes.end())
        return found->second;
    std::vector<ColumnDef> defs;
    for (const int column : keyColumns)
        defs.push_back(m_columns[size_t(column)]);
    KeyIndex keyIndex(std::move(defs), keyColumns);
    // Rows already stored are only marked here; the first lookup hashes them in one pass.
    for (int id = 0; id < m_rowCount; ++id)
        keyIndex.setStale(id);
    for (const int column : keyColumns)
        m_keyColumn[size_t(column)] = 1;
    return m_keyIndexes.emplace(keyColumns, std::move(keyIndex)).first->second;
}

} // namespace mem
