#pragma once

#include "FbTransaction.h"

#include <QVariant>

namespace Firebird {
class IMessageMetadata;
}

namespace fb {

// Reads column `index` of a fetched message buffer.
QVariant decodeValue(Transaction &transaction, Firebird::IMessageMetadata *meta, unsigned index,
                     const unsigned char *buffer);

// Input messages: we describe each parameter by the value we hold (text as VARCHAR, integers as
// BIGINT, doubles as DOUBLE PRECISION, dates and timestamps as such) and let the server convert.
struct ParamShape
{
    unsigned type = 0;    // SQL_* with the nullable bit
    unsigned length = 0;
    int scale = 0;
    int subType = 0;
    unsigned charSet = 0;
};
// For a non-null value; a null parameter keeps the shape the server declared.
ParamShape shapeFor(const QVariant &value);
void encodeValue(Transaction &transaction, const QVariant &value, Firebird::IMessageMetadata *meta,
                 unsigned index, unsigned char *buffer);

} // namespace fb
