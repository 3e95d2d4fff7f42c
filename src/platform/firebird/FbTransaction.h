#pragma once

#include "FbAttachment.h"

namespace Firebird {
class ITransaction;
}

namespace fb {

// A read-committed transaction that waits on locks (record versions visible as committed).
// Rolled back when the object dies uncommitted. A ReadOnly one refuses every write; in Firebird 3
// a read-only read-committed transaction takes no locks and holds back no garbage collection, so
// it never makes another user's statement wait.
class Transaction
{
public:
    enum class Access { ReadWrite, ReadOnly };

    // `lockTimeoutSeconds` bounds each wait on a row another transaction holds (the statement then
    // fails with isc_lock_timeout); 0 waits as long as the other transaction lives.
    explicit Transaction(Attachment &attachment, Access access = Access::ReadWrite, int lockTimeoutSeconds = 0);
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    ~Transaction();

    void commit();
    void rollback();
    bool isActive() const { return m_handle != nullptr; }
    Attachment &attachment() const { return m_attachment; }
    Firebird::ITransaction *raw() const { return m_handle; }

private:
    Attachment &m_attachment;
    Firebird::ITransaction *m_handle = nullptr;
};

} // namespace fb
