/*
 * Queues rows as one flat list of values, row after row, and empties it through two statements.
 * add() sends a whole block as soon as it is complete; flush() cuts what is left into single rows.
 * Each statement is built on first use, so a batch smaller than a block never builds the block
 * one.
 */
#include "BatchInsert.h"

#include <stdexcept>

namespace demo {

BatchInsert::BatchInsert(fb::Transaction &transaction, const QString &table, const QStringList &columns,
                         int rowsPerBlock)
    : m_transaction(transaction), m_table(table), m_columns(columns), m_rowsPerBlock(std::max(1, rowsPerBlock))
{
    m_pending.reserve(m_columns.size() * m_rowsPerBlock);
}

BatchInsert::~BatchInsert() = default;

void BatchInsert::add(const QVariantList &values)
{
    // Checked before the append, so a rejected row leaves the queue aligned to whole rows.
    if (values.size() != m_columns.size())
        throw std::invalid_argument("BatchInsert: value count differs from column count");
    // Adds the row's values themselves, not a nested list: with 3 columns and 100 rows per block,
    // the block is due at 300 values.
    m_pending.append(values);
    if (m_pending.size() < m_columns.size() * m_rowsPerBlock)
        return;
    if (!m_block)
        m_block = std::make_unique<fb::Statement>(m_transaction, blockStatement());
    m_block->execute(m_pending);
    m_written += m_rowsPerBlock;
    m_pending.clear();
}

void BatchInsert::flush()
{
    if (m_pending.isEmpty())
        return;
    if (!m_singleRow)
        m_singleRow = std::make_unique<fb::Statement>(m_transaction, singleRowStatement());
    for (qsizetype start = 0; start < m_pending.size(); start += m_columns.size()) {
        m_singleRow->execute(m_pending.mid(start, m_columns.size()));
        ++m_written;
    }
    m_pending.clear();
}

QString BatchInsert::blockStatement() const
{
    QStringList parameters;
    QStringList inserts;
    const QString columnList = m_columns.join(QLatin1String(", "));
    for (int row = 0; row < m_rowsPerBlock; ++row) {
        QStringList values;
        for (const QString &column : m_columns) {
            // Row 2, column 0 becomes P2_0. The loops follow the flat order of m_pending, because
            // the ? marks are bound by position.
            const QString name = QStringLiteral("P%1_%2").arg(row).arg(values.size());
            parameters << QStringLiteral("%1 TYPE OF COLUMN %2.%3 = ?").arg(name, m_table, column);
            values << QLatin1Char(':') + name;
        }
        inserts << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                       .arg(m_table, columnList, values.join(QLatin1String(", ")));
    }
    return QStringLiteral("EXECUTE BLOCK (%1) AS BEGIN %2 END")
        .arg(parameters.join(QLatin1String(", ")), inserts.join(QLatin1Char(' ')));
}

QString BatchInsert::singleRowStatement() const
{
    QStringList marks;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(m_table, m_columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

} // namespace demo
