/*
 * Translates between QVariants and the raw message buffers of Firebird. For reading, columnShapes
 * notes the layout once per statement and decodeValue uses it for the fields of fetched rows. For
 * writing, shapeFor picks the type and length of a parameter, the caller builds metadata from
 * that, and encodeValue stores the value at the offsets of this metadata. Blobs travel outside the
 * buffer, which holds only their id, so reading or writing one makes extra calls inside the given
 * transaction.
 */
#include "FbValueCodec.h"

#include "FbError.h"
#include "FbStatus.h"
#include "Dinheiro.h"
#include "Win1252.h"

#include <QDateTime>
#include <cstring>

namespace fb {
namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr int kTextBlob = 1;
// Compared with the length in encoded bytes, not in characters.
constexpr qsizetype kMaiorVarchar = 32765;

// A NUMERIC or DECIMAL: the amount it states, exactly; a scale of 0 is a plain integer.
QVariant scaled(qint64 raw, int scale)
{
    // 122667 with scale -2 becomes the Dinheiro 1226.67; with scale 0 the same number stays the
    // qint64 122667. A finer scale than two decimals is rounded to the cent.
    return scale ? QVariant::fromValue(Dinheiro::deEscalado(raw, scale)) : QVariant(raw);
}

// ISC_DATE counts days from 17 November 1858 (the modified Julian day); ISC_TIME ten-thousandths
// of a second since midnight. Decoded here, row by row, without a call into the client library.
QDate toDate(ISC_DATE d)
{
    // The constant is the Julian day of ISC_DATE 0, so 0 gives 17 November 1858 and earlier dates
    // come out of negative counts.
    return QDate::fromJulianDay(qint64(d) + 2400001);
}

QTime toTime(ISC_TIME t)
{
    // Ten units make a millisecond, and the rest is cut off: 12345 gives 1234 ms.
    return QTime::fromMSecsSinceStartOfDay(int(t / 10));
}

QByteArray readBlob(Transaction &transaction, ISC_QUAD id)
{
    Client &client = transaction.attachment().client();
    Status status(client);
    Firebird::IBlob *blob = transaction.attachment().raw()->openBlob(status.wrapper(), transaction.raw(), &id, 0, nullptr);
    status.check();
    QByteArray bytes;
    char chunk[32768];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(status.wrapper(), sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means that the segment is longer than the chunk; its remainder comes with
        // the next call, so both results append and go on.
        if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT) {
            bytes.append(chunk, got);
            continue;
        }
        if (rc == Firebird::IStatus::RESULT_NO_DATA)
            break;
        // Released first, because check() leaves the function by throwing.
        blob->release();
        status.check();
    }
    // A successful close releases the blob itself, so only a failed one needs the release below.
    blob->close(status.wrapper());
    if (status.failed()) {
        blob->release();
        status.check();
    }
    return bytes;
}

// Stores the bytes as a new blob and returns its id, to be placed in a parameter message of the
// same transaction. Empty input skips the loop and gives a valid, empty blob.
ISC_QUAD writeBlob(Transaction &transaction, const QByteArray &bytes)
{
    Client &client = transaction.attachment().client();
    Status status(client);
    ISC_QUAD id{};
    Firebird::IBlob *blob = transaction.attachment().raw()->createBlob(status.wrapper(), transaction.raw(), &id, 0, nullptr);
    status.check();
    constexpr qsizetype kSegment = 32000;
    for (qsizetype pos = 0; pos < bytes.size(); pos += kSegment) {
        // Cuts the data into pieces that fit the engine's 16-bit segment length: 70000 bytes go as
        // 32000, 32000 and 6000.
        const auto len = static_cast<unsigned>(std::min(kSegment, bytes.size() - pos));
        blob->putSegment(status.wrapper(), len, bytes.constData() + pos);
        if (status.failed()) {
            // A successful cancel releases the blob itself; only a failed one leaves it to us. Its
            // own status keeps the segment's failure, which is what the caller must see.
            Status cancelled(client);
            blob->cancel(cancelled.wrapper());
            if (cancelled.failed())
                blob->release();
            status.check();
        }
    }
    blob->close(status.wrapper());
    if (status.failed()) {
        blob->release();
        status.check();
    }
    return id;
}

QString textOf(const QByteArray &bytes, unsigned charSet)
{
    // Latin-1 maps a byte to the character of the same number, so bytes without a character set
    // survive unchanged.
    return charSet == kCharsetOctets ? QString::fromLatin1(bytes) : decodeWin1252(bytes);
}

} // namespace

std::vector<ColumnShape> columnShapes(Client &client, Firebird::IMessageMetadata *meta)
{
    Status status(client);
    const unsigned count = meta->getCount(status.wrapper());
    status.check();
    std::vector<ColumnShape> shapes(count);
    for (unsigned i = 0; i < count; ++i) {
        ColumnShape &c = shapes[i];
        // The lowest bit only says that the column may be null. Cleared, the type matches the SQL_
        // constants in the switch of decodeValue.
        c.type = meta->getType(status.wrapper(), i) & ~1u;
        c.offset = meta->getOffset(status.wrapper(), i);
        c.nullOffset = meta->getNullOffset(status.wrapper(), i);
        c.length = meta->getLength(status.wrapper(), i);
        c.scale = meta->getScale(status.wrapper(), i);
        c.subType = meta->getSubType(status.wrapper(), i);
        c.charSet = meta->getCharSet(status.wrapper(), i);
        status.check();
    }
    return shapes;
}

// Reads one field at the offsets in its shape; the buffer must hold a row laid out by the same
// metadata.
QVariant decodeValue(Transaction &transaction, const ColumnShape &shape, const unsigned char *buffer)
{
    // Any value but 0 marks a null, and the data bytes are then not looked at.
    if (*reinterpret_cast<const short *>(buffer + shape.nullOffset))
        return QVariant();
    const unsigned char *p = buffer + shape.offset;

    switch (shape.type) {
    case SQL_TEXT:
        // OCTETS columns hold raw bytes, so they come back as QByteArray, without decoding.
        if (shape.charSet == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char *>(p), shape.length);
        return decodeWin1252(reinterpret_cast<const char *>(p), shape.length);
    case SQL_VARYING: {
        // A VARCHAR starts with a two-byte count of the bytes in use; the rest of the field is
        // leftover space.
        const auto len = *reinterpret_cast<const unsigned short *>(p);
        const char *text = reinterpret_cast<const char *>(p + sizeof(unsigned short));
        if (shape.charSet == kCharsetOctets)
            return QByteArray(text, len);
        return decodeWin1252(text, len);
    }
    case SQL_SHORT: {
        // The three integer widths differ only in how many bytes are read; the scale alone decides
        // between an amount and an integer.
        return scaled(*reinterpret_cast<const qint16 *>(p), shape.scale);
    }
    case SQL_LONG: {
        return scaled(*reinterpret_cast<const qint32 *>(p), shape.scale);
    }
    case SQL_INT64: {
        return scaled(*reinterpret_cast<const qint64 *>(p), shape.scale);
    }
    case SQL_FLOAT:
        return double(*reinterpret_cast<const float *>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return *reinterpret_cast<const double *>(p);
    case SQL_BOOLEAN:
        return bool(*p);
    case SQL_TYPE_DATE:
        return toDate(*reinterpret_cast<const ISC_DATE *>(p));
    case SQL_TYPE_TIME:
        return toTime(*reinterpret_cast<const ISC_TIME *>(p));
    case SQL_TIMESTAMP: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(p);
        // A TIMESTAMP has no zone: kept as UTC, its date and time are exactly the stored ones,
        // where a local time would move a midnight that daylight saving skipped.
        return QDateTime(toDate(ts->timestamp_date), toTime(ts->timestamp_time), Qt::UTC);
    }
    case SQL_BLOB: {
        const QByteArray bytes = readBlob(transaction, *reinterpret_cast<const ISC_QUAD *>(p));
        if (shape.subType == kTextBlob)
            return textOf(bytes, shape.charSet);
        return bytes;
    }
    default:
        throw Error(QStringLiteral("Tipo de dado do Firebird não suportado (%1).").arg(shape.type));
    }
}

// Chooses how a non-null parameter travels. A type added here needs a matching case in
// encodeValue, which otherwise throws. The + 1 sets the nullable bit that encodeValue clears again
// before its switch.
ParamShape shapeFor(const QVariant &value)
{
    ParamShape shape;
    // Tested apart from the switch because the id of a declared metatype is given at run time and
    // cannot be a case label.
    if (value.typeId() == qMetaTypeId<Dinheiro>()) {
        shape.type = SQL_INT64 + 1; // a count of cents: NUMERIC(18,2)
        shape.length = sizeof(qint64);
        shape.scale = -2;
        return shape;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        shape.type = SQL_INT64 + 1;
        shape.length = sizeof(qint64);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        shape.type = SQL_DOUBLE + 1;
        shape.length = sizeof(double);
        break;
    case QMetaType::Bool:
        shape.type = SQL_BOOLEAN + 1;
        shape.length = 1;
        break;
    case QMetaType::QDate:
        shape.type = SQL_TYPE_DATE + 1;
        shape.length = sizeof(ISC_DATE);
        break;
    case QMetaType::QTime:
        shape.type = SQL_TYPE_TIME + 1;
        shape.length = sizeof(ISC_TIME);
        break;
    case QMetaType::QDateTime:
        shape.type = SQL_TIMESTAMP + 1;
        shape.length = sizeof(ISC_TIMESTAMP);
        break;
    case QMetaType::QByteArray:
        shape.type = SQL_BLOB + 1;
        shape.length = sizeof(ISC_QUAD);
        shape.subType = 0;
        break;
    default: {
        // Encoded here just to learn the length in bytes. encodeValue encodes again and must use
        // the same character set, or the text might not fit its field.
        const QByteArray bytes = encodeWin1252(value.toString());
        shape.charSet = 53; // WIN1252
        if (bytes.size() > kMaiorVarchar) {
            // Too long for a VARCHAR message field: it travels as a text blob.
            shape.type = SQL_BLOB + 1;
            shape.length = sizeof(ISC_QUAD);
            shape.subType = kTextBlob;
        } else {
            shape.type = SQL_VARYING + 1;
            // An empty text still declares a field of one byte, and encodeValue then writes a
            // count of 0.
            shape.length = std::max<unsigned>(1, unsigned(bytes.size()));
        }
        break;
    }
    }
    return shape;
}

// Follows the type in the metadata, not that of the value, so the metadata must be the one built
// from shapeFor for this same value.
void encodeValue(Transaction &transaction, const QVariant &value, Firebird::IMessageMetadata *meta,
                 unsigned index, unsigned char *buffer)
{
    Client &client = transaction.attachment().client();
    Status status(client);
    const unsigned nullOffset = meta->getNullOffset(status.wrapper(), index);
    const unsigned offset = meta->getOffset(status.wrapper(), index);
    const unsigned type = meta->getType(status.wrapper(), index) & ~1u;
    status.check();
    auto *isNull = reinterpret_cast<short *>(buffer + nullOffset);
    unsigned char *p = buffer + offset;
    // Returns before the switch, so a null is accepted for types that the switch does not handle.
    if (value.isNull() || !value.isValid()) {
        *isNull = -1;
        return;
    }
    *isNull = 0;
    switch (type) {
    case SQL_INT64: {
        // An amount goes as its cents, which the scale of -2 set in shapeFor turns back into the
        // decimal: 12.35 is stored as 1235. Integers have scale 0 and go as they are.
        const qint64 v = value.typeId() == qMetaTypeId<Dinheiro>() ? value.value<Dinheiro>().centavos()
                                                                   : value.toLongLong();
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case SQL_DOUBLE: {
        const double v = value.toDouble();
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case SQL_BOOLEAN:
        *p = value.toBool() ? 1 : 0;
        break;
    case SQL_TYPE_DATE: {
        const QDate d = value.toDate();
        const ISC_DATE v = client.util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case SQL_TYPE_TIME: {
        const QTime t = value.toTime();
        // The last argument counts ten-thousandths of a second, so 250 ms is passed as 2500.
        const ISC_TIME v = client.util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                                     unsigned(t.msec() * 10));
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case SQL_TIMESTAMP: {
        // Takes the date and time as the value shows them, with no zone conversion, which mirrors
        // the reading side.
        const QDateTime dt = value.toDateTime();
        ISC_TIMESTAMP v;
        v.timestamp_date = client.util()->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()),
                                                     unsigned(dt.date().day()));
        v.timestamp_time = client.util()->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                                     unsigned(dt.time().second()), unsigned(dt.time().msec() * 10));
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case SQL_BLOB: {
        // The blob is written before the statement runs, as the message can carry only its id.
        // Bytes go unchanged, while long texts are encoded first.
        const ISC_QUAD id = writeBlob(transaction, value.typeId() == QMetaType::QByteArray
                                                       ? value.toByteArray()
                                                       : encodeWin1252(value.toString()));
        std::memcpy(p, &id, sizeof id);
        break;
    }
    case SQL_VARYING: {
        const QByteArray bytes = encodeWin1252(value.toString());
        // Fits 16 bits because shapeFor sends texts above kMaiorVarchar as blobs.
        const auto len = static_cast<unsigned short>(bytes.size());
        std::memcpy(p, &len, sizeof len);
        std::memcpy(p + sizeof len, bytes.constData(), len);
        break;
    }
    default:
        throw Error(QStringLiteral("Tipo de parâmetro do Firebird não suportado (%1).").arg(type));
    }
}

} // namespace fb
