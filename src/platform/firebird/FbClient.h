#pragma once

#include <QString>

namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
class IStatus;
} // namespace Firebird

namespace fb {

// The Firebird client library, loaded by name at run time (the `DLL` setting), so a missing library
// is a message to the user rather than a failure to start. One instance per library name lives until
// the process ends; the library shuts its engine down by itself at exit.
class Client
{
public:
    // Throws fb::Error when the library cannot be loaded or lacks fb_get_master_interface.
    static Client &load(const QString &libraryName);
    static QString defaultLibraryName();

    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    const QString &libraryName() const { return m_libraryName; }
    Firebird::IMaster *master() const { return m_master; }
    Firebird::IUtil *util() const { return m_util; }
    Firebird::IProvider *provider() const { return m_provider; }

    // Builds our exception from a failed status vector: formatted text and its isc_arg_gds codes.
    [[noreturn]] void raise(Firebird::IStatus *status) const;

private:
    Client(const QString &libraryName, void *handle, Firebird::IMaster *master);

    QString m_libraryName;
    void *m_handle = nullptr;
    Firebird::IMaster *m_master = nullptr;
    Firebird::IUtil *m_util = nullptr;
    Firebird::IProvider *m_provider = nullptr;
};

} // namespace fb
