#pragma once

#include "FbClient.h"

#include <QString>

namespace Firebird {
class IAttachment;
}

namespace fb {

struct AttachSettings
{
    QString database; // local path (embedded engine) or host:path (server)
    QString user;
    QString password;
    QString role;
    QString charset = QStringLiteral("WIN1252");
    int dialect = 3;
};

// One attachment to a database; detached when the object dies. Move-only. Attaching leaves the
// process's handlers of SIGINT and SIGTERM as they were (see KeepInterruptionHandlers.h).
class Attachment
{
public:
    Attachment(Client &client, const AttachSettings &settings);
    // Creates the database file first (page size 8192, default character set of the settings).
    static Attachment create(Client &client, const AttachSettings &settings);

    Attachment(Attachment &&other) noexcept;
    Attachment &operator=(Attachment &&other) noexcept;
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;
    ~Attachment();

    Client &client() const { return *m_client; }
    Firebird::IAttachment *raw() const { return m_handle; }
    int dialect() const { return m_dialect; }
    bool isOpen() const { return m_handle != nullptr; }
    void detach();

    // Asks the engine to stop what this attachment is running: the running statement, or the next
    // call made on it, fails with isc_cancelled. Safe from another thread while a call runs. When
    // the engine refuses (the attachment is gone), false: the operation simply runs to its end.
    bool cancelOperation() noexcept;
    // After a cancel the engine may hold it for the next call (it came between two calls):
    // spends it on a harmless call, so that the next statement runs. Throws fb::Error for any
    // failure other than the cancel itself.
    void clearCancel();

private:
    Attachment(Client &client, Firebird::IAttachment *handle, int dialect)
        : m_client(&client), m_handle(handle), m_dialect(dialect) {}

    Client *m_client;
    Firebird::IAttachment *m_handle = nullptr;
    int m_dialect = 3;
};

} // namespace fb
