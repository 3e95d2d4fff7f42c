#include "SavePath.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QLocale>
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

// The kinds of entry in Portuguese: Qt's translations lack them.
class PortugueseFileTypes : public QFileIconProvider
{
public:
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Unidade");
        if (info.isSymLink())
            return QStringLiteral("Atalho");
        if (info.isDir())
            return QStringLiteral("Pasta");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo %1").arg(suffix.toUpper());
    }
};

// The dates as the program writes them (the file model takes the machine's locale, often English).
class LocalDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && index.column() == 3 && files) {
            const QDateTime modified = files->lastModified(mapToSource(index));
            if (modified.isValid())
                return QLocale().toString(modified, QStringLiteral("dd/MM/yyyy HH:mm"));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void localizeFileDialog(QFileDialog &dialog)
{
    // Qt's own dialog: a native one would not take the two below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Read by the dialog's file model on a thread of its own, so it lives as long as the program.
    static auto *const types = new PortugueseFileTypes;
    dialog.setIconProvider(types);
    dialog.setProxyModel(new LocalDates(&dialog));
}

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
    localizeFileDialog(dialog);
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
