#include "SharedEmbeddedEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fb::SharedEmbeddedEngine {
namespace {

const QByteArray kMarker = "# Private engine root of the health module: made by the program at each start.\n";

bool isPrivateRoot(const QString &folder)
{
    QFile conf(folder + QStringLiteral("/firebird.conf"));
    return conf.open(QIODevice::ReadOnly) && conf.read(kMarker.size()) == kMarker;
}

// Replaced through a file beside it: a process starting at the same moment reads the old content
// or the new, never half of it.
bool writeWhole(const QString &path, const QByteArray &content)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
        return true;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

bool linkTo(const QString &target, const QString &link)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path linkPath = QFile::encodeName(link).toStdString();
    const fs::path targetPath = QFile::encodeName(target).toStdString();
    if (fs::is_symlink(linkPath, error) && fs::read_symlink(linkPath, error) == targetPath)
        return true;
    // Named for this process: two programs starting at once each make and rename their own.
    fs::path beside = linkPath;
    beside += "." + std::to_string(::getpid());
    fs::remove(beside, error);
    fs::create_symlink(targetPath, beside, error);
    if (error)
        return false;
    return std::rename(beside.c_str(), linkPath.c_str()) == 0;
}

bool copyWhole(const QString &source, const QString &target)
{
    QFile file(source);
    return file.open(QIODevice::ReadOnly) && writeWhole(target, file.readAll());
}

// The engine finds its character sets only in a module that lies, as a file of its own, in the
// root's intl folder: a link to the machine's is refused, so the module is copied (and copied
// again when the machine's changes).
bool mirrorIntl(const QString &machineIntl, const QString &privateIntl)
{
    if (!QDir().mkpath(privateIntl))
        return false;
    const QFileInfoList entries = QDir(machineIntl).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString target = privateIntl + QLatin1Char('/') + entry.fileName();
        const bool module = entry.isFile() && entry.fileName().contains(QLatin1String(".so"));
        if (!(module ? copyWhole(entry.absoluteFilePath(), target) : linkTo(entry.absoluteFilePath(), target)))
            return false;
    }
    return true;
}

QByteArray configuration(const QString &machineRoot)
{
    QByteArray text = kMarker;
    const QString machineConf = machineRoot + QStringLiteral("/firebird.conf");
    // The engine reads the include's path up to the end of the line; later settings win.
    if (QFileInfo::exists(machineConf))
        text += "include " + QFile::encodeName(machineConf) + '\n';
    text += "ServerMode = Classic\n";
    return text;
}

} // namespace

QString privateRootFor(const QString &cacheFolder)
{
    return cacheFolder + QStringLiteral("/saude-firebird-classic");
}

bool use(const QString &machineRoot, const QString &privateRoot)
{
    const QDir machine(machineRoot);
    if (!machine.exists(QStringLiteral("intl")) || isPrivateRoot(machineRoot) || machineRoot.contains(QLatin1Char('\n')))
        return false;
    if (!QDir().mkpath(privateRoot))
        return false;
    const QFileInfoList entries = machine.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString target = privateRoot + QLatin1Char('/') + entry.fileName();
        if (entry.fileName() == QLatin1String("firebird.conf"))
            continue;
        const bool ok = entry.fileName() == QLatin1String("intl") ? mirrorIntl(entry.absoluteFilePath(), target)
                                                                  : linkTo(entry.absoluteFilePath(), target);
        if (!ok)
            return false;
    }
    if (!writeWhole(privateRoot + QStringLiteral("/firebird.conf"), configuration(machineRoot)))
        return false;
    return qputenv("FIREBIRD", QFile::encodeName(privateRoot));
}

void useForThisProcess()
{
    const QString current = qEnvironmentVariable("FIREBIRD");
    if (!current.isEmpty() && isPrivateRoot(current))
        return;
    const QString machineRoot = current.isEmpty() ? QStringLiteral(HS_FIREBIRD_ROOT) : current;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!machineRoot.isEmpty() && !cache.isEmpty())
        use(machineRoot, privateRootFor(cache));
}

} // namespace fb::SharedEmbeddedEngine
