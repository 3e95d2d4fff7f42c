#pragma once

#include "FbAttachment.h"

namespace Firebird {
class ITransaction;
}

namespace fb {

// A read-committed transaction that waits on locks (record versions visible as committed).
// Rolled back when the object dies uncommitted.
class Transaction
{
public:
    explicit Transaction(Attachment &attachment);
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
