#pragma once

#include "PendingFiles.h"

#include <QTemporaryFile>
#include <optional>

namespace rpt
{

// A file written beside its target, as ".name.XXXXXX" in the target's folder, and renamed over it
// only when every byte got there: a full disk can take part of a large block without any error,
// and a failed or abandoned write leaves the target as it was and no file of ours behind. The
// temporary file is registered as pending (proc::PendingFile), so that an interruption that ends
// the process at once removes it too. The new file gets the mode of the target it replaces, else
// that of any new file (0666 less the umask).
class WholeSaveFile : public QTemporaryFile
{
public:
    explicit WholeSaveFile(const QString &target);

    // Creates the temporary file. Throws ReportError, saying why, when the target exists and is
    // not a regular file: the rename would replace a device or a pipe (as root, /dev/null itself).
    bool open(OpenMode mode) override;

    // Flushes and renames over the target; false, removing the temporary file, when anything
    // written was refused in whole or in part, or the rename failed.
    bool commitWhole();

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    QString m_target;
    std::optional<proc::PendingFile> m_pending;
    bool m_shortWrite = false;
};

} // namespace rpt
