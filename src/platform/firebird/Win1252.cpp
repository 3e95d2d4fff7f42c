/*
 * Converts between WIN1252 bytes and UTF-16 text, one byte to one code unit. Both directions rest
 * on one table for 0x80-0x9F, where the two encodings part: decoding indexes it, encoding searches
 * its inverse. Outside that range the value is the same on both sides.
 */
#include "Win1252.h"

#include <array>
#include <unordered_map>

namespace fb {
namespace {

// 0x80..0x9F; 0 marks the five undefined positions, which map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Built on the first call and then kept; undefined positions get no entry.
const std::unordered_map<char16_t, char> &reverseTable()
{
    static const std::unordered_map<char16_t, char> table = [] {
        std::unordered_map<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            if (kHighControls[i])
                t.emplace(kHighControls[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QString decodeWin1252(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Unsigned, since a plain char above 0x7F may be negative and would miss the range test.
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80])
            dst[i] = QChar(kHighControls[byte - 0x80]);
        else
            dst[i] = QChar(byte);
    }
    return out;
}

QByteArray encodeWin1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+0081 passes as byte 0x81, but U+0080 does not, as that byte means U+20AC; it ends as
        // '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && !kHighControls[u - 0x80])) {
            out.append(static_cast<char>(u));
            continue;
        }
        const auto &table = reverseTable();
        const auto it = table.find(u);
        out.append(it != table.end() ? it->second : '?');
    }
    return out;
}

} // namespace fb
