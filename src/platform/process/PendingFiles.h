#pragma once

#include <QString>

namespace proc {

// The temporary files the process is writing beside their targets, so that an interruption that
// ends the process at once leaves none of them behind. Thread-safe.
class PendingFile
{
public:
    // Registers `path` until the object dies (by then the file has been renamed or removed).
    explicit PendingFile(const QString &path);
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

private:
    QString m_path;
};

// Removes every registered file; for the thread that ends the process on an interruption.
void removePendingFiles();

} // namespace proc
