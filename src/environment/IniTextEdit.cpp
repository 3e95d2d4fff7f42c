/*
 * Edits INI bytes by position instead of parsing and rewriting them, which keeps the untouched
 * text identical. The text is cut into lines, then one pass tracks the current section and returns
 * as soon as it meets the key. That pass also remembers where a missing key would go, so the
 * insertion needs no second search.
 */
#include "IniTextEdit.h"

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace
{

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// Offsets into the whole text, not into the line. contentEnd equals end only on a last line
// without an ending.
struct Line {
    qsizetype begin;
    qsizetype contentEnd; // where the line ending starts
    qsizetype end;        // after the line ending
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

qsizetype firstNonBlank(QByteArrayView s, qsizetype from = 0)
{
    while (from < s.size() && isBlank(s[from]))
        ++from;
    return from;
}

// Bytes outside A to Z compare exactly, so accented letters in names must match in case.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// A line ends at "\r\n", "\n" or a lone "\r", as the reader sees it.
std::vector<Line> splitLines(const QByteArray &text, qsizetype from)
{
    std::vector<Line> lines;
    qsizetype pos = from;
    while (pos < text.size()) {
        qsizetype stop = pos;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        qsizetype next = stop;
        // "\r\n" counts as one ending of two bytes; otherwise it would produce an extra empty
        // line.
        if (next < text.size())
            next +=
                (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
        lines.push_back({pos, stop, next});
        pos = next;
    }
    return lines;
}

// The first ending found decides, even when the file mixes several.
QByteArray lineEndingOf(const QByteArray &text)
{
    for (const Line &line : splitLines(text, 0))
        if (line.end > line.contentEnd)
            return text.sliced(line.contentEnd, line.end - line.contentEnd);
    return QByteArrayLiteral("\r\n");
}

std::optional<QByteArrayView> sectionName(QByteArrayView content)
{
    const qsizetype open = firstNonBlank(content);
    if (open == content.size() || content[open] != '[')
        return std::nullopt;
    // Text after the bracket is ignored: "[ A ] x" names section A.
    const qsizetype close = content.indexOf(']', open);
    if (close < 0)
        return std::nullopt;
    return trimmed(content.sliced(open + 1, close - open - 1));
}

// Position of the "=" of a key line, or -1 for comments, blank and malformed lines.
qsizetype keySeparator(QByteArrayView content)
{
    const qsizetype start = firstNonBlank(content);
    if (start == content.size() || content[start] == ';' || content[start] == '#')
        return -1;
    const qsizetype equals = content.indexOf('=', start);
    // A line that starts with "=" has no name and is refused as well.
    return equals > start ? equals : -1;
}

} // namespace

QByteArray setIniValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                       const QByteArray &value)
{
    // The signature is skipped because its bytes would hide a header on the first line.
    const std::vector<Line> lines =
        splitLines(text, text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0);
    const QByteArray eol = lineEndingOf(text);

    bool inSection = false;
    int blocksOfSection = 0;
    std::optional<Line> insertAfter;
    for (const Line &line : lines) {
        const QByteArrayView content(text.constData() + line.begin, line.contentEnd - line.begin);
        if (const auto name = sectionName(content)) {
            inSection = sameName(*name, section);
            // Later blocks of the section are still searched for the key, but only the first one
            // sets the insertion point.
            if (inSection && ++blocksOfSection == 1)
                insertAfter = line;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = keySeparator(content);
        if (equals < 0)
            continue;
        if (sameName(trimmed(content.first(equals)), key)) {
            // Blanks after "=" stay, while the old value goes with its trailing blanks: "A = 1  "
            // set to 2 becomes "A = 2".
            const qsizetype valueStart = line.begin + firstNonBlank(content, equals + 1);
            return text.first(valueStart) + value + text.sliced(line.contentEnd);
        }
        if (blocksOfSection == 1)
            insertAfter = line;
    }

    const QByteArray keyLine = key + '=' + value;
    if (insertAfter) {
        // When the last line has no ending, one goes before the new key and none after: "A=1"
        // becomes "A=1", ending, "B=2".
        const bool lastLineOpen = insertAfter->end == insertAfter->contentEnd;
        const QByteArray added = lastLineOpen ? eol + keyLine : keyLine + eol;
        return text.first(insertAfter->end) + added + text.sliced(insertAfter->end);
    }

    QByteArray result = text;
    // Without this, the new header would be glued to an unfinished last line and not be
    // recognised.
    if (!lines.empty() && lines.back().end == lines.back().contentEnd)
        result += eol;
    return result + '[' + section + ']' + eol + keyLine + eol;
}
