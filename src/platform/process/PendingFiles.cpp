#include "PendingFiles.h"

#include <QFile>
#include <mutex>
#include <set>

namespace proc {

namespace {

struct Registry
{
    std::mutex mutex;
    std::multiset<QString> paths;
};

// Never destroyed: an interruption may come while static objects are being torn down.
Registry &registry()
{
    static auto *r = new Registry;
    return *r;
}

} // namespace

PendingFile::PendingFile(const QString &path) : m_path(path)
{
    const std::lock_guard<std::mutex> lock(registry().mutex);
    registry().paths.insert(m_path);
}

PendingFile::~PendingFile()
{
    const std::lock_guard<std::mutex> lock(registry().mutex);
    registry().paths.erase(registry().paths.find(m_path));
}

void removePendingFiles()
{
    const std::lock_guard<std::mutex> lock(registry().mutex);
    for (const QString &path : registry().paths)
        QFile::remove(path);
}

} // namespace proc
