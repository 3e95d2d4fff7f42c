#pragma once

#include "FbStatement.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

namespace demo {

// Inserts many rows into one table inside the caller's transaction. Full blocks of rows go through
// one EXECUTE BLOCK prepared once and executed again and again (its parameters take the types of the
// table's columns); the rows left over at flush() go through a single-row INSERT.
// Rows still pending when the object dies are not written: call flush().
class BatchInsert
{
public:
    BatchInsert(fb::Transaction &transaction, const QString &table, const QStringList &columns, int rowsPerBlock = 100);
    ~BatchInsert();

    // `values` follows the column order; a null QVariant is NULL.
    void add(const QVariantList &values);
    void flush();
    qint64 rowsWritten() const { return m_written; }

private:
    QString blockStatement() const;
    QString singleRowStatement() const;

    fb::Transaction &m_transaction;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerBlock;
    std::unique_ptr<fb::Statement> m_block;
    std::unique_ptr<fb::Statement> m_singleRow;
    QVariantList m_pending;
    qint64 m_written = 0;
};

} // namespace demo
