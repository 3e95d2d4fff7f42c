#pragma once

#include "ColumnDef.h"
#include "FilterLexer.h"
#include "FilterNode.h"

#include <vector>

namespace mem
{

// Recursive-descent parser of filter expressions, binding column names (case-insensitive) to
// positions and checking each comparison against its column's type:
//
//   or      := and { OR and }
//   and     := not { AND not }
//   not     := NOT not | primary
//   primary := '(' or ')' | NAME ('=' | '<>') value | NAME LIKE 'text' | NAME IS [NOT] NULL
//   value   := 'text' | number
//
// Keywords are case-insensitive. Throws mem::Error naming the position and the token at fault.
class FilterParser
{
public:
    FilterParser(const QString &filter, const std::vector<ColumnDef> &columns);

    // Null for a filter of blanks only.
    FilterNodePtr parse();

private:
    FilterNodePtr disjunction();
    FilterNodePtr conjunction();
    FilterNodePtr negation();
    FilterNodePtr primary();
    FilterNodePtr comparison();
    FilterNodePtr equality(int column, const FilterToken &value);
    FilterNodePtr like(int column, const FilterToken &pattern);

    int columnNamed(const FilterToken &name) const;
    const FilterToken &peek() const { return m_tokens[m_next]; }
    const FilterToken &take() { return m_tokens[m_next++]; }
    const FilterToken &takeValue();
    bool takeKeyword(const char *keyword);
    [[noreturn]] void unexpected(const QString &expected) const;
    [[noreturn]] void fail(const QString &detail) const;

    const QString &m_filter;
    const std::vector<ColumnDef> &m_columns;
    std::vector<FilterToken> m_tokens;
    size_t m_next = 0;
};

} // namespace mem
