#pragma once

#include <QString>
#include <stdexcept>

namespace fb {

// The embedded engine of the Firebird 3 client runs, by default, in SuperServer mode: the first
// process to open a local database file holds it alone. In Classic mode processes share the
// file through the lock files every engine of the machine keeps in one place. The mode is a
// setting of the whole engine, read from firebird.conf in the engine's root directory (the
// FIREBIRD variable), so the process gets a root of its own: the machine's firebird.conf
// included, ServerMode = Classic after it, every other file the machine's own. The machine's
// configuration is never written.
//
// The root is a private folder of the user (0700, owned by the user; one found otherwise is
// removed and made again when it is the user's, refused when it is another's). Nothing inside
// it is trusted: files are written by replacing the name, never through a link, and read only
// when they are regular files of a bounded size. FIREBIRD names it by its canonical path, which
// the engine needs to find its character sets when the home folder is reached through a link.
//
// An engine in another mode that holds a file still keeps it from us: such an open fails with
// isc_already_opened, as before.
namespace SharedEmbeddedEngine {

// The root cannot be made or trusted; what() is the Portuguese text for the user. The engine
// mode is then left alone and nothing is opened.
class ErroRaizPrivada : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where this user's private root lives: XDG_CACHE_HOME when it is an absolute path, else the
// home folder's .cache (HOME when absolute, else the user's entry in the password database).
// Throws ErroRaizPrivada when there is no such folder to name.
QString privateRootForThisUser();
QString privateRootFor(const QString &cacheFolder);

// Prepares `privateRoot` from the engine root `machineRoot` and points FIREBIRD at it. Must run
// before the client library is first loaded: the library reads the variable once. Returns false,
// leaving the variable alone, when `machineRoot` is itself a private root (a process started by
// one of ours). Throws ErroRaizPrivada when the machine's root is not a Firebird 3 root or the
// private root cannot be made or trusted.
bool use(const QString &machineRoot, const QString &privateRoot);

// Done once per process before the first load of the machine's client library: the machine's
// root is FIREBIRD when set (unless it already names a private root, made by the process that
// started this one), else the root the library was built with. Throws ErroRaizPrivada.
void useForThisProcess();

} // namespace SharedEmbeddedEngine
} // namespace fb
