#pragma once

#include <QByteArray>

// Sets one key in the bytes of an INI file and returns the new bytes; every other byte stays as
// it was, so a shared TELV.INI keeps its comments, blank lines, spacing and line endings.
//
// Lines are recognised as the reader (SimpleIni) recognises them: a section header is "[name]"
// after optional blanks; a key line is "name=value" outside comments (";" or "#"); names match
// without regard to ASCII case. The first occurrence of the key inside the first block of the
// section gets the value (the reader returns that one); when the key is missing it is added after
// the last key of the first block, and a missing section is appended at the end. New lines take
// the file's own line ending, "\r\n" for an empty file.
//
// All arguments are already encoded like the file; the value must not hold a line break.
QByteArray setIniValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                       const QByteArray &value);
