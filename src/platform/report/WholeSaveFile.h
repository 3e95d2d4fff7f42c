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

    // Flushes and renames over the target; false, removing the temporary file, when anything
    // written was refused in whole or in part.
    bool commitWhole();

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_shortWrite = false;
};

} // namespace rpt
