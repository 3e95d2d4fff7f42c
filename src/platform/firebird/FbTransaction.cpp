#include "FbTransaction.h"

#include "FbStatus.h"

namespace fb {

Transaction::Transaction(Attachment &attachment, Access access) : m_attachment(attachment)
{
    const unsigned char tpb[] = {isc_tpb_version3,
                                 static_cast<unsigned char>(access == Access::ReadOnly ? isc_tpb_read : isc_tpb_write),
                                 isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
    Status status(attachment.client());
    m_handle = attachment.raw()->startTransaction(status.wrapper(), sizeof tpb, tpb);
    status.check();
}

Transaction::~Transaction()
{
    if (!m_handle)
        return;
    Status status(m_attachment.client());
    m_handle->rollback(status.wrapper());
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
