#pragma once

#include <QSaveFile>

namespace rpt
{

// A file written beside its target and renamed over it only when every byte got there. A full
// disk can take part of a large block without any error; QSaveFile alone would then rename the
// truncated file into place.
class WholeSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    // Throws ReportError, saying why, when the target exists and is not a regular file: the
    // rename would replace a device or a pipe (as root, /dev/null itself) with our file.
    bool open(OpenMode mode) override;

    // Flushes and renames over the target; false, removing the temporary file, when anything
    // written was refused in whole or in part.
    bool commitWhole();

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_shortWrite = false;
};

} // namespace rpt
