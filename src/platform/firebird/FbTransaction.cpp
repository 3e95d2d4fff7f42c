/*
 * Starts a transaction and ends it by commit, by rollback or, failing both, in the destructor. The
 * handle becomes null only after the engine confirms the end, so a commit that throws leaves the
 * transaction active and the destructor still rolls it back.
 */
#include "FbTransaction.h"

#include "FbStatus.h"

#include <cstdint>
#include <vector>

namespace fb {

Transaction::Transaction(Attachment &attachment, Access access, int lockTimeoutSeconds) : m_attachment(attachment)
{
    std::vector<unsigned char> tpb = {isc_tpb_version3,
                                      static_cast<unsigned char>(access == Access::ReadOnly ? isc_tpb_read : isc_tpb_write),
                                      isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
    if (lockTimeoutSeconds > 0) {
        // A length byte, then the value in little-endian order.
        const auto segundos = static_cast<uint32_t>(lockTimeoutSeconds);
        // 300 seconds is 0x12C and goes out as 2C 01 00 00. With 0 or less the item is left out
        // and waits have no limit.
        tpb.insert(tpb.end(), {isc_tpb_lock_timeout, 4, static_cast<unsigned char>(segundos & 0xFF),
                               static_cast<unsigned char>((segundos >> 8) & 0xFF),
                               static_cast<unsigned char>((segundos >> 16) & 0xFF),
                               static_cast<unsigned char>(segundos >> 24)});
    }
    Status status(attachment.client());
    m_handle = attachment.raw()->startTransaction(status.wrapper(), static_cast<unsigned>(tpb.size()), tpb.data());
    status.check();
}

Transaction::~Transaction()
{
    if (!m_handle)
        return;
    Status status(m_attachment.client());
    m_handle->rollback(status.wrapper());
    // The destructor cannot report a failure, so it just drops the reference.
    if (status.failed())
        m_handle->release();
    m_handle = nullptr;
}

void Transaction::commit()
{
    Status status(m_attachment.client());
    m_handle->commit(status.wrapper());
    status.check();
    m_handle = nullptr;
}

void Transaction::rollback()
{
    Status status(m_attachment.client());
    m_handle->rollback(status.wrapper());
    status.check();
    m_handle = nullptr;
}

} // namespace fb
