#pragma once

#include "FbTransaction.h"

#include <QVariant>
#include <vector>

namespace Firebird {
class IMessageMetadata;
}

namespace fb {

// A value as a message describes it.
struct ValueShape
{
    unsigned type = 0; // SQL_*; a parameter's with the nullable bit, a column's without it
    unsigned length = 0;
    int scale = 0;
    int subType = 0;
    unsigned charSet = 0;
};

// Where and how an output column lies in a fetched message, read once from its metadata so that
// each fetched row is decoded without asking the client library again.
struct ColumnShape : ValueShape
{
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// The shapes of every column of `meta`; throws fb::Error.
std::vector<ColumnShape> columnShapes(Client &client, Firebird::IMessageMetadata *meta);

// Reads the column of shape `shape` of a fetched message buffer.
QVariant decodeValue(Transaction &transaction, const ColumnShape &shape, const unsigned char *buffer);

// Input messages: we describe each parameter by the value we hold (text as VARCHAR, integers as
// BIGINT, doubles as DOUBLE PRECISION, dates and timestamps as such) and let the server convert.
using ParamShape = ValueShape;
// For a non-null value; a null parameter keeps the shape the server declared.
ParamShape shapeFor(const QVariant &value);
void encodeValue(Transaction &transaction, const QVariant &value, Firebird::IMessageMetadata *meta,
                 unsigned index, unsigned char *buffer);

} // namespace fb
