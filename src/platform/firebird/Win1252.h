#pragma once

#include <QByteArray>
#include <QString>

namespace fb {

// The suite's databases speak WIN1252; 0x80-0x9F differ from Latin-1, so we carry our own table.
QString decodeWin1252(const char *data, qsizetype size);
inline QString decodeWin1252(const QByteArray &bytes) { return decodeWin1252(bytes.constData(), bytes.size()); }
// Characters without a WIN1252 form become '?', as the server would refuse them anyway.
QByteArray encodeWin1252(const QString &text);

} // namespace fb
