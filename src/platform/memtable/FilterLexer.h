#pragma once

#include "MemError.h"

#include <QString>
#include <vector>

namespace mem
{

struct FilterToken {
    enum class Kind { Name, Text, Number, Open, Close, Equal, NotEqual, End };
    Kind kind;
    QString text; // names and numbers as written, texts without quotes ('' read as ')
    int position; // 0-based, in the filter text
};

// Splits a filter expression into tokens; the last one is End. Throws mem::Error on a character
// that starts no token, an unclosed quote or a malformed number.
std::vector<FilterToken> tokenizeFilter(const QString &filter);

// The error for a malformed filter: what is wrong, and the filter itself.
Error malformedFilter(const QString &filter, const QString &detail);

} // namespace mem
