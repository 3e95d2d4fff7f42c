/*
 * Prepares SQL, sends parameters and reads rows back as QVariants. A Statement fetches its
 * metadata and column shapes once, at prepare. On execute or open, bindParams describes a message
 * that fits the given values and fills it, and a Cursor then decodes fetched rows with the stored
 * shapes. A Cursor points to its Statement, which refers to the Transaction, so they must die in
 * the reverse order. The free functions query and execute wrap this for one-off use.
 */
#include "FbStatement.h"

#include "FbError.h"
#include "FbStatus.h"
#include "FbValueCodec.h"
#include "Win1252.h"

#include <utility>

namespace fb {
namespace {

int indexOf(const QStringList &names, const QString &name)
{
    // With duplicate column names the first one wins.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// Keeps a parameter buffer together with the metadata that gives its offsets, since one is
// meaningless without the other. It owns one reference to the metadata, and a move leaves null
// behind so that it is released once.
struct Statement::InputMessage
{
    Firebird::IMessageMetadata *meta = nullptr;
    std::vector<unsigned char> buffer;

    InputMessage() = default;
    InputMessage(InputMessage &&other) noexcept : meta(std::exchange(other.meta, nullptr)), buffer(std::move(other.buffer)) {}
    InputMessage(const InputMessage &) = delete;
    ~InputMessage()
    {
        if (meta)
            meta->release();
    }
    unsigned char *data() { return buffer.empty() ? nullptr : buffer.data(); }
};

Statement::Statement(Transaction &transaction, const QString &sql) : m_transaction(transaction)
{
    Attachment &att = transaction.attachment();
    Status status(att.client());
    const QByteArray text = encodeWin1252(sql);
    // The length is passed explicitly, and the prefetch flag brings the metadata along with the
    // prepare, sparing further trips to the server.
    m_handle = att.raw()->prepare(status.wrapper(), transaction.raw(), unsigned(text.size()), text.constData(),
                                  unsigned(att.dialect()), Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    m_inMeta = m_handle->getInputMetadata(status.wrapper());
    if (!status.failed())
        m_outMeta = m_handle->getOutputMetadata(status.wrapper());
    if (!status.failed() && m_outMeta) {
        const unsigned count = m_outMeta->getCount(status.wrapper());
        // Stops at the first failure, because the next library call would clear the status and
        // lose the error.
        for (unsigned i = 0; i < count && !status.failed(); ++i)
            m_columns << decodeWin1252(QByteArray(m_outMeta->getAlias(status.wrapper(), i)));
    }
    if (status.failed()) {
        // The destructor does not run for a constructor that throws, so the handles are freed
        // here. releaseHandles uses a status of its own, which leaves this failure intact for the
        // check below.
        releaseHandles();
        status.check();
    }
    if (m_outMeta) {
        try {
            m_shapes = columnShapes(att.client(), m_outMeta);
        } catch (...) {
            releaseHandles();
            throw;
        }
    }
}

Statement::~Statement()
{
    releaseHandles();
}

void Statement::releaseHandles()
{
    if (m_outMeta)
        m_outMeta->release();
    if (m_inMeta)
        m_inMeta->release();
    if (m_handle) {
        Status status(m_transaction.attachment().client());
        // A successful free also releases the interface; after a failed one the reference is still
        // ours to drop.
        m_handle->free(status.wrapper());
        if (status.failed())
            m_handle->release();
    }
    m_outMeta = m_inMeta = nullptr;
    m_handle = nullptr;
}

int Statement::columnIndex(const QString &name) const
{
    return indexOf(m_columns, name);
}

// Describes the message by the values given, not by the types the server declared, and leaves the
// conversion to the engine: a whole number travels as 64 bits even for a SMALLINT column.
Statement::InputMessage Statement::bindParams(const QVariantList &params)
{
    Client &client = m_transaction.attachment().client();
    Status status(client);
    const unsigned declared = m_inMeta ? m_inMeta->getCount(status.wrapper()) : 0;
    status.check();
    if (unsigned(params.size()) != declared)
        throw Error(QStringLiteral("O comando espera %1 parâmetro(s) e recebeu %2.").arg(declared).arg(params.size()));
    InputMessage msg;
    if (declared == 0)
        return msg;

    Firebird::IMetadataBuilder *builder = m_inMeta->getBuilder(status.wrapper());
    status.check();
    for (unsigned i = 0; i < declared && !status.failed(); ++i) {
        // A null has no type of its own, so it keeps the one the server declared; encodeValue then
        // only sets its null flag.
        if (params[int(i)].isNull())
            continue;
        const ParamShape shape = shapeFor(params[int(i)]);
        builder->setType(status.wrapper(), i, shape.type);
        builder->setSubType(status.wrapper(), i, shape.subType);
        builder->setLength(status.wrapper(), i, shape.length);
        builder->setScale(status.wrapper(), i, shape.scale);
        builder->setCharSet(status.wrapper(), i, shape.charSet);
    }
    if (!status.failed())
        msg.meta = builder->getMetadata(status.wrapper());
    // Released before the check, so that a failure does not leak the builder.
    builder->release();
    status.check();

    // Size and offsets must come from the rebuilt metadata, as changed types and lengths move the
    // fields. Zero filling leaves the data of null fields defined.
    msg.buffer.assign(msg.meta->getMessageLength(status.wrapper()), 0);
    status.check();
    for (unsigned i = 0; i < declared; ++i)
        encodeValue(m_transaction, params[int(i)], msg.meta, i, msg.buffer.data());
    return msg;
}

void Statement::execute(const QVariantList &params)
{
    InputMessage in = bindParams(params);
    Status status(m_transaction.attachment().client());
    std::vector<unsigned char> out;
    // A statement that returns a row, such as one with RETURNING, needs room for it even though
    // the values are dropped here.
    if (m_outMeta) {
        out.assign(m_outMeta->getMessageLength(status.wrapper()), 0);
        status.check();
    }
    m_handle->execute(status.wrapper(), m_transaction.raw(), in.meta, in.data(), m_outMeta,
                      out.empty() ? nullptr : out.data());
    status.check();
}

Cursor Statement::open(const QVariantList &params)
{
    InputMessage in = bindParams(params);
    Status status(m_transaction.attachment().client());
    Firebird::IResultSet *rs = m_handle->openCursor(status.wrapper(), m_transaction.raw(), in.meta, in.data(),
                                                    m_outMeta, 0);
    status.check();
    return Cursor(*this, rs);
}

Cursor::Cursor(Statement &statement, Firebird::IResultSet *resultSet) : m_statement(&statement), m_resultSet(resultSet)
{
    Status status(statement.m_transaction.attachment().client());
    m_buffer.assign(statement.m_outMeta->getMessageLength(status.wrapper()), 0);
    status.check();
}

Cursor::Cursor(Cursor &&other) noexcept
    : m_statement(other.m_statement), m_resultSet(std::exchange(other.m_resultSet, nullptr)),
      m_buffer(std::move(other.m_buffer)), m_row(std::move(other.m_row))
{
}

// A moved-from cursor has no result set and closes nothing. The Statement is still needed here, to
// reach the client.
Cursor::~Cursor()
{
    if (!m_resultSet)
        return;
    Status status(m_statement->m_transaction.attachment().client());
    m_resultSet->close(status.wrapper());
    if (status.failed())
        m_resultSet->release();
}

// Reuses one buffer and one row, so a reference from row() shows the new values after the next
// call. At the end the last row stays in place. Text and binary blobs are read here too, which
// needs the transaction still active.
bool Cursor::next()
{
    Transaction &tr = m_statement->m_transaction;
    Status status(tr.attachment().client());
    const int rc = m_resultSet->fetchNext(status.wrapper(), m_buffer.data());
    status.check();
    if (rc != Firebird::IStatus::RESULT_OK)
        return false;
    const std::vector<ColumnShape> &shapes = m_statement->m_shapes;
    m_row.resize(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        m_row[i] = decodeValue(tr, shapes[i], m_buffer.data());
    return true;
}

int ResultSet::columnIndex(const QString &name) const
{
    return indexOf(columns, name);
}

ResultSet query(Transaction &transaction, const QString &sql, const QVariantList &params)
{
    Statement statement(transaction, sql);
    // Declared after the statement, so it is destroyed first and closes its result set while the
    // statement still exists.
    Cursor cursor = statement.open(params);
    ResultSet result;
    result.columns = statement.columns();
    while (cursor.next())
        result.rows.push_back(cursor.row());
    return result;
}

void execute(Transaction &transaction, const QString &sql, const QVariantList &params)
{
    Statement statement(transaction, sql);
    statement.execute(params);
}

} // namespace fb
