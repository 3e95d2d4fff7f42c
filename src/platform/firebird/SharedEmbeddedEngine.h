#pragma once

#include <QString>

namespace fb {

// The embedded engine of the Firebird 3 client runs, by default, in SuperServer mode: the first
// process to open a local database file holds it alone. In Classic mode processes share the
// file through the lock files every engine of the machine keeps in one place. The mode is a
// setting of the whole engine, read from firebird.conf in the engine's root directory (the
// FIREBIRD variable), so the process gets a root of its own: the machine's firebird.conf
// included, ServerMode = Classic after it, every other file the machine's own. The machine's
// configuration is never written.
//
// An engine in another mode that holds a file still keeps it from us: such an open fails with
// isc_already_opened, as before.
namespace SharedEmbeddedEngine {

// Where this user's private root lives.
QString privateRootFor(const QString &cacheFolder);

// Prepares `privateRoot` from the engine root `machineRoot` and points FIREBIRD at it. Must run
// before the client library is first loaded: the library reads the variable once. Returns false,
// leaving the variable alone, when the machine's root has no intl folder (not a Firebird 3 root)
// or the private root cannot be written: the engine then keeps the machine's mode.
bool use(const QString &machineRoot, const QString &privateRoot);

// Done once per process before the first load of the machine's client library: the machine's
// root is FIREBIRD when set (unless it already names a private root, made by the process that
// started this one), else the root the library was built with.
void useForThisProcess();

} // namespace SharedEmbeddedEngine
} // namespace fb
