/*
 * Collects output in a temporary file and puts it in the target's place in one rename. The order
 * is open, write, commitWhole; a short write is remembered in between and makes the commit fail.
 */
#include "WholeSaveFile.h"

#include "ArquivoComum.h"
#include "ReportError.h"
#include "UserFileMode.h"

#include <QFileInfo>
#include <cstdio>

namespace rpt
{

namespace
{

QString besideTemplate(const QString &target)
{
    const QFileInfo info(target);
    // The same folder keeps both names on one file system, which rename needs.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
}

} // namespace

WholeSaveFile::WholeSaveFile(const QString &target) : QTemporaryFile(besideTemplate(target)), m_target(target) {}

bool WholeSaveFile::open(OpenMode mode)
{
    if (const auto refusal = proc::destinoRecusado(m_target))
        throw ReportError(*refusal);
    if (!QTemporaryFile::open(mode | QIODevice::WriteOnly))
        return false;
    // The real name exists only once the file has been opened.
    m_pending.emplace(fileName());
    return true;
}

qint64 WholeSaveFile::writeData(const char *data, qint64 length)
{
    const qint64 written = QTemporaryFile::writeData(data, length);
    // Stays set, so later successful writes cannot hide a gap.
    if (written != length)
        m_shortWrite = true;
    return written;
}

bool WholeSaveFile::commitWhole()
{
    // Decided before close, which returns no result and would make isOpen false.
    const bool complete = isOpen() && !m_shortWrite && flush();
    close();
    // The mode is applied before the rename, so the target never appears with the temporary file's
    // permissions.
    if (!complete || !proc::applyUserFileMode(fileName(), QFileInfo(m_target).absoluteFilePath()) ||
        std::rename(QFile::encodeName(fileName()).constData(),
                    QFile::encodeName(QFileInfo(m_target).absoluteFilePath()).constData()) != 0) {
        remove();
        return false;
    }
    setAutoRemove(false); // it is the target now
    return true;
}

} // namespace rpt
