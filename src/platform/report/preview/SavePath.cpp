#include "SavePath.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

namespace rpt
{

namespace
{

struct LastFolders
{
    QMutex mutex;
    QHash<QString, QString> byExtension; // ".pdf" -> folder
};

LastFolders &lastFolders()
{
    static LastFolders folders;
    return folders;
}

} // namespace

QString saveFolderFor(const QString &extension)
{
    {
        LastFolders &last = lastFolders();
        const QMutexLocker lock(&last.mutex);
        const QString folder = last.byExtension.value(extension.toLower());
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberSaveFolder(const QString &extension, const QString &savedPath)
{
    LastFolders &last = lastFolders();
    const QMutexLocker lock(&last.mutex);
    last.byExtension.insert(extension.toLower(), QFileInfo(savedPath).absolutePath());
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &extension,
                    const QString &filter)
{
    QFileDialog dialog(parent, caption, QDir(saveFolderFor(extension)).filePath(suggestedName + extension), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension itself, so its question about replacing a file is about the
    // file that will be written.
    dialog.setDefaultSuffix(extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty())
        rememberSaveFolder(extension, chosen);
    return chosen;
}

} // namespace rpt
