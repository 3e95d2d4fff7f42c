#pragma once

#include "FbTransaction.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace fb {

using Row = std::vector<QVariant>;

class Cursor;
struct ColumnShape;

// A prepared statement. Values come back as QVariant: text decoded from WIN1252 (CHAR keeps its
// trailing blanks), NUMERIC/DECIMAL of a scale below 0 as the exact amount (Dinheiro, cents),
// integers as qint64, DATE as QDate, TIMESTAMP as QDateTime, TIME as QTime, text blobs as QString,
// binary blobs as QByteArray, NULL as a null QVariant. Parameters take the same kinds.
class Statement
{
public:
    Statement(Transaction &transaction, const QString &sql);
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    // Output column names (aliases), as the server reports them.
    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const; // case-insensitive; -1 when absent

    void execute(const QVariantList &params = {});
    Cursor open(const QVariantList &params = {});

private:
    friend class Cursor;
    struct InputMessage;
    InputMessage bindParams(const QVariantList &params);
    void releaseHandles();

    Transaction &m_transaction;
    Firebird::IStatement *m_handle = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    QStringList m_columns;
    std::vector<ColumnShape> m_shapes; // of m_outMeta's columns
};

// Forward-only reading of an open statement. Move-only; closes the result set when it dies.
class Cursor
{
public:
    Cursor(Cursor &&other) noexcept;
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;
    ~Cursor();

    bool next();                         // false at the end
    const Row &row() const { return m_row; }
    const QVariant &value(int column) const { return m_row.at(column); }
    const QStringList &columns() const { return m_statement->columns(); }

private:
    friend class Statement;
    Cursor(Statement &statement, Firebird::IResultSet *resultSet);

    Statement *m_statement;
    Firebird::IResultSet *m_resultSet;
    std::vector<unsigned char> m_buffer;
    Row m_row;
};

// Whole result of a query, for the callers that load every row (small lookups, fixtures).
struct ResultSet
{
    QStringList columns;
    std::vector<Row> rows;
    int columnIndex(const QString &name) const; // case-insensitive; -1 when absent
};

ResultSet query(Transaction &transaction, const QString &sql, const QVariantList &params = {});
void execute(Transaction &transaction, const QString &sql, const QVariantList &params = {});

} // namespace fb
