#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString &chosenFolder()
{
    static QString folder;
    return folder;
}

bool endsWithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

QString withSeparator(const QString &folder)
{
    return (folder.isEmpty() || endsWithSeparator(folder)) ? folder : folder + QLatin1Char('/');
}

// Through links (/bin is /usr/bin on Debian): a missing folder is compared by its clean path.
QString canonical(const QString &folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

} // namespace

QString DefaultProgramFolder(const QString &executableFolder, const QString &installedBinFolder,
                             const QString &configFolder)
{
    if (executableFolder.isEmpty())
        return {};
    if (!installedBinFolder.isEmpty() && canonical(executableFolder) == canonical(installedBinFolder))
        return withSeparator(configFolder);
    return withSeparator(executableFolder);
}

QString ProgramFolder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    // Without an application object Qt knows no executable folder; the current one is the
    // only sensible stand-in (rather than the file system root).
    return DefaultProgramFolder(
        QCoreApplication::applicationDirPath(), QStringLiteral(HS_PASTA_BINARIOS_INSTALADOS),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/telv"));
}

void SetProgramFolder(const QString &folder)
{
    chosenFolder() = withSeparator(folder);
}
