#pragma once

#include "BatchInsert.h"
#include "JournalLine.h"

namespace demo {

// Appends lines to CONDIA_TCE in the caller's transaction, numbering them from `firstId`.
// Used by the generator and by tests that build a journal of their own. Call flush() before commit.
class JournalWriter
{
public:
    explicit JournalWriter(fb::Transaction &transaction, qint64 firstId = 1);

    void add(const JournalLine &line);
    void flush() { m_insert.flush(); }
    qint64 nextId() const { return m_nextId; }

private:
    BatchInsert m_insert;
    qint64 m_nextId;
};

} // namespace demo
