#include "UserFileMode.h"

#include <QFile>
#include <sys/stat.h>

namespace proc {

namespace {

// The process's umask, read without changing it (umask(2) can only be read by setting it, which
// would race with other threads creating files).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

} // namespace

bool applyUserFileMode(const QString &path, const QString &target)
{
    struct stat existing = {};
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &existing) == 0
                            ? (existing.st_mode & 07777)
                            : (0666 & ~currentUmask());
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace proc
