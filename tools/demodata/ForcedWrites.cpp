/*
 * Opens a short attachment whose parameter buffer carries the forced-write flag, which the engine
 * stores while attaching, then closes it. No SQL is run.
 */
#include "ForcedWrites.h"

#include "FbStatus.h"
#include "Win1252.h"

namespace demo {

void ForcedWrites::set(fb::Client &client, const fb::AttachSettings &settings, bool on)
{
    fb::Status status(client);
    Firebird::IXpbBuilder *dpb = client.util()->getXpbBuilder(status.wrapper(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    status.check();
    dpb->insertString(status.wrapper(), isc_dpb_user_name, fb::encodeWin1252(settings.user).constData());
    dpb->insertString(status.wrapper(), isc_dpb_password, fb::encodeWin1252(settings.password).constData());
    dpb->insertInt(status.wrapper(), isc_dpb_force_write, on ? 1 : 0);
    Firebird::IAttachment *attachment = nullptr;
    if (!status.failed()) {
        const QByteArray path = settings.database.toLocal8Bit();
        attachment = client.provider()->attachDatabase(status.wrapper(), path.constData(),
                                                       dpb->getBufferLength(status.wrapper()),
                                                       dpb->getBuffer(status.wrapper()));
    }
    // Freed before the check, so a failed attach does not leak the buffer.
    dpb->dispose();
    status.check();
    // A successful detach also gives up the interface, so release() is called only when it fails;
    // otherwise the reference would be dropped twice.
    attachment->detach(status.wrapper());
    if (status.failed())
        attachment->release();
    status.check();
}

} // namespace demo
