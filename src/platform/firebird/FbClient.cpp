/*
 * Loads Firebird client libraries by name and turns their failed status vectors into fb::Error.
 * load() keeps one Client per name in a registry guarded by a mutex, and a Client gets its utility
 * and provider interfaces from the library's master interface. Status::check() ends in raise(),
 * which collects the error codes and the formatted text.
 */
#include "FbClient.h"

#include "FbError.h"
#include "FbStatus.h"
#include "SharedEmbeddedEngine.h"
#include "Win1252.h"

#include <firebird/Interface.h>

#include <QMutex>
#include <dlfcn.h>
#include <map>
#include <memory>

namespace fb {
namespace {

using MasterEntry = Firebird::IMaster *(*)();

// Never destroyed: the client library runs its own clean-up at exit, after which no call into it
// is safe, so our objects must not outlive it with work still to do.
std::map<QString, Client *> &registry()
{
    static auto *clients = new std::map<QString, Client *>;
    return *clients;
}

} // namespace

QString Client::defaultLibraryName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("fbclient.dll");
#else
    return QStringLiteral("libfbclient.so.2");
#endif
}

Client &Client::load(const QString &libraryName)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    auto &clients = registry();
    // A failed load is never registered, so a later call with the same name tries again.
    if (auto it = clients.find(libraryName); it != clients.end())
        return *it->second;

    // Must come before dlopen, and only while no client is registered yet.
    if (libraryName == defaultLibraryName() && clients.empty())
        SharedEmbeddedEngine::useForThisProcess();
    // RTLD_NOW makes unresolved symbols fail here rather than in a later call; RTLD_LOCAL keeps
    // two client libraries from resolving each other's symbols.
    void *handle = dlopen(libraryName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw Error(QStringLiteral("Biblioteca cliente do Firebird não encontrada (%1): %2")
                        .arg(libraryName, QString::fromLocal8Bit(dlerror())));
    auto entry = reinterpret_cast<MasterEntry>(dlsym(handle, "fb_get_master_interface"));
    if (!entry) {
        dlclose(handle);
        throw Error(QStringLiteral("A biblioteca %1 não é um cliente do Firebird.").arg(libraryName));
    }
    auto *client = new Client(libraryName, handle, entry());
    clients.emplace(libraryName, client);
    return *client;
}

Client::Client(const QString &libraryName, void *handle, Firebird::IMaster *master)
    : m_libraryName(libraryName), m_handle(handle), m_master(master), m_util(master->getUtilInterface()),
      m_provider(master->getDispatcher())
{
}

void Client::raise(Firebird::IStatus *status) const
{
    std::vector<intptr_t> codes;
    const intptr_t *v = status->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds)
            codes.push_back(v[1]);
        // Entries take two slots, kind and value, except a counted string, which takes three:
        // kind, length, pointer. Stepping wrongly would read a value as a kind. {gds, A, string,
        // p, gds, B, end} yields A and B.
        v += (kind == isc_arg_cstring) ? 3 : 2;
    }
    char buffer[2048];
    const unsigned length = m_util->formatStatus(buffer, sizeof buffer, status);
    QString text = decodeWin1252(buffer, std::min<qsizetype>(length, sizeof buffer));
    throw Error(text.trimmed(), std::move(codes));
}

} // namespace fb
