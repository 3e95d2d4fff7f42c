#include "WholeSaveFile.h"

#include "ArquivoComum.h"
#include "ReportError.h"

namespace rpt
{

bool WholeSaveFile::open(OpenMode mode)
{
    if (const auto recusa = proc::destinoRecusado(fileName()))
        throw ReportError(*recusa);
    return QSaveFile::open(mode);
}

qint64 WholeSaveFile::writeData(const char *data, qint64 length)
{
    const qint64 written = QSaveFile::writeData(data, length);
    if (written != length)
        m_shortWrite = true;
    return written;
}

bool WholeSaveFile::commitWhole()
{
    if (!m_shortWrite && flush())
        return commit();
    cancelWriting();
    commit(); // removes the temporary file
    return false;
}

} // namespace rpt
