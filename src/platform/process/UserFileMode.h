#pragma once

#include <QString>

namespace proc {

// Gives the file at `path`, written beside `target` to replace it, the permissions a file written
// for the user should have: those of the target it replaces, else those of a new file of any
// other program (0666 less the process's umask). False when they cannot be set.
bool applyUserFileMode(const QString &path, const QString &target);

} // namespace proc
