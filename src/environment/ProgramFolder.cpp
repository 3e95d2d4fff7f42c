#include "ProgramFolder.h"

#include <QCoreApplication>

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

} // namespace

QString ProgramFolder()
{
    if (!chosenFolder().isEmpty())
        return chosenFolder();
    // Without an application object Qt knows no executable folder; the current one is the
    // only sensible stand-in (rather than the file system root).
    const QString executableFolder = QCoreApplication::applicationDirPath();
    return executableFolder.isEmpty() ? QString() : executableFolder + QLatin1Char('/');
}

void SetProgramFolder(const QString &folder)
{
    chosenFolder() =
        (folder.isEmpty() || endsWithSeparator(folder)) ? folder : folder + QLatin1Char('/');
}
