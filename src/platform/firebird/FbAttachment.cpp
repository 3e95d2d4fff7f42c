/*
 * Opens or creates a database and holds the engine's handle until it is detached. Both ways in
 * pack the settings into a parameter block, call the provider and check the status before the
 * handle is kept, so a failure surfaces as fb::Error. A null handle means detached: detach,
 * cancelOperation and clearCancel then do nothing. After cancelOperation stops a call, clearCancel
 * should run before the attachment is used again, or a leftover cancel hits the next statement.
 */
#include "FbAttachment.h"

#include "FbError.h"
#include "FbStatus.h"
#include "KeepInterruptionHandlers.h"
#include "Win1252.h"

#include <memory>
#include <utility>

namespace fb {
namespace {

// The builder is disposed on every path, also when a value is refused halfway through.
struct DisposeBuilder
{
    void operator()(Firebird::IXpbBuilder *builder) const { builder->dispose(); }
};

// The parameter block owns nothing after its bytes are copied by the call that takes them.
class Dpb
{
public:
    // The status is declared before the builder because this body needs it for the first library
    // call. The block must outlive the attach or create call, which reads its bytes straight from
    // the builder.
    Dpb(Client &client, const AttachSettings &settings, bool forCreate) : m_status(client)
    {
        m_builder.reset(client.util()->getXpbBuilder(m_status.wrapper(), Firebird::IXpbBuilder::DPB, nullptr, 0));
        m_status.check();
        auto text = [&](unsigned char tag, const QString &value) {
            // An empty setting is left out of the block, not sent as an empty string, so the
            // engine applies its own rule for an absent user, password or role.
            if (value.isEmpty())
                return;
            m_builder->insertString(m_status.wrapper(), tag, encodeWin1252(value).constData());
            m_status.check();
        };
        auto number = [&](unsigned char tag, int value) {
            m_builder->insertInt(m_status.wrapper(), tag, value);
            m_status.check();
        };
        text(isc_dpb_user_name, settings.user);
        text(isc_dpb_password, settings.password);
        text(isc_dpb_lc_ctype, settings.charset);
        text(isc_dpb_sql_role_name, settings.role);
        number(isc_dpb_sql_dialect, settings.dialect);
        if (forCreate) {
            number(isc_dpb_page_size, 8192);
            text(isc_dpb_set_db_charset, settings.charset);
        }
    }
    unsigned length() { return m_builder->getBufferLength(m_status.wrapper()); }
    const unsigned char *bytes() { return m_builder->getBuffer(m_status.wrapper()); }

private:
    Status m_status;
    std::unique_ptr<Firebird::IXpbBuilder, DisposeBuilder> m_builder;
};

} // namespace

Attachment::Attachment(Client &client, const AttachSettings &settings) : m_client(&client), m_dialect(settings.dialect)
{
    Dpb dpb(client, settings, false);
    Status status(client);
    const QByteArray path = settings.database.toLocal8Bit();
    // Lives to the end of the body, so the handlers are also put back when check() throws.
    const KeepInterruptionHandlers keep;
    m_handle = client.provider()->attachDatabase(status.wrapper(), path.constData(), dpb.length(), dpb.bytes());
    status.check();
}

Attachment Attachment::create(Client &client, const AttachSettings &settings)
{
    Dpb dpb(client, settings, true);
    Status status(client);
    const QByteArray path = settings.database.toLocal8Bit();
    const KeepInterruptionHandlers keep;
    auto *handle = client.provider()->createDatabase(status.wrapper(), path.constData(), dpb.length(), dpb.bytes());
    status.check();
    return Attachment(client, handle, settings.dialect);
}

Attachment::Attachment(Attachment &&other) noexcept
    : m_client(other.m_client), m_handle(std::exchange(other.m_handle, nullptr)), m_dialect(other.m_dialect)
{
}

Attachment &Attachment::operator=(Attachment &&other) noexcept
{
    if (this != &other) {
        // Closes the connection held so far before its handle is overwritten. The self-assignment
        // test above keeps this from closing the very handle being kept.
        detach();
        m_client = other.m_client;
        m_handle = std::exchange(other.m_handle, nullptr);
        m_dialect = other.m_dialect;
    }
    return *this;
}

Attachment::~Attachment()
{
    detach();
}

void Attachment::detach()
{
    if (!m_handle)
        return;
    Status status(*m_client);
    m_handle->detach(status.wrapper());
    // A failed detach (server gone) still frees the handle; nothing useful to report from a destructor.
    if (status.failed())
        m_handle->release();
    m_handle = nullptr;
}

bool Attachment::cancelOperation() noexcept
{
    if (!m_handle)
        return false;
    try {
        // Has its own status vector, so it never writes to the one used by the call running on the
        // other thread.
        Status status(*m_client);
        m_handle->cancelOperation(status.wrapper(), fb_cancel_raise);
        return !status.failed();
    } catch (...) {
        return false;
    }
}

void Attachment::clearCancel()
{
    if (!m_handle)
        return;
    // A cancel raised at most once per pending request: two pings leave none behind.
    for (int i = 0; i < 2; ++i) {
        Status status(*m_client);
        m_handle->ping(status.wrapper());
        try {
            status.check();
            return;
        } catch (const Error &e) {
            // With a cancel pending, the first ping fails with isc_cancelled and uses it up, and
            // the second goes through. A lost connection or other error is rethrown at once.
            if (!e.isCancelled())
                throw;
        }
    }
}

} // namespace fb
