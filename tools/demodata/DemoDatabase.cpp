/*
 * Builds a demo database in a fixed order: create() checks the options, works out the paths,
 * clears the target, has fill() load the file and writes the configuration last. Inside fill() the
 * tables are committed before the rows and the rows before the indexes, all between switching
 * forced writes off and on. The pieces share nothing but the paths, the options and the attachment
 * settings.
 */
#include "DemoDatabase.h"

#include "ClientRecord.h"
#include "DemoError.h"
#include "DemoSchema.h"
#include "FbClient.h"
#include "ForcedWrites.h"
#include "FbTransaction.h"
#include "ReferenceTables.h"
#include "TelvIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace demo {

const QString DemoDatabase::suiteUser = QStringLiteral("HFYQYQAYDD5");
const QString DemoDatabase::suitePassword = QStringLiteral("qarn");

namespace {

void checkOptions(const DemoOptions &options)
{
    if (options.ano < 1900 || options.ano > 9999)
        throw DemoError(QStringLiteral("Ano inválido: %1. Informe um ano com quatro dígitos.").arg(options.ano));
    if (options.linhas < 0)
        throw DemoError(QStringLiteral("Número de linhas inválido: %1.").arg(options.linhas));
}

void prepareFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw DemoError(QStringLiteral("Não foi possível criar a pasta %1.").arg(folder));
}

JournalSummary fill(fb::Client &client, const DemoPaths &paths, const DemoOptions &options)
{
    const fb::AttachSettings settings = DemoDatabase::settings(paths.databaseFile);
    // The creating attachment is closed at once, because ForcedWrites and the load below each open
    // their own.
    fb::Attachment::create(client, settings).detach();
    ForcedWrites::set(client, settings, false);
    JournalSummary summary;
    {
        // The block ends this attachment before forced writes are switched back on; the summary is
        // declared outside it to survive.
        fb::Attachment attachment(client, settings);
        DemoSchema::createTables(attachment);
        fb::Transaction transaction(attachment);
        ReferenceTables::write(transaction);
        ClientRecord::write(transaction, options.ano);
        summary = JournalGenerator(options.ano, options.semente).write(transaction, options.linhas);
        transaction.commit();
        DemoSchema::createIndexes(attachment);
    }
    ForcedWrites::set(client, settings, true);
    return summary;
}

} // namespace

// For "/tmp/demo" and 2020 this gives "/tmp/demo/TELV.INI" and "/tmp/demo/ARQ2020/TELV2020.FDB". A
// relative folder is resolved against the current directory.
DemoPaths DemoDatabase::paths(const QString &pasta, int ano)
{
    QString base = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    // cleanPath drops a trailing slash except on a root folder, hence the test before adding one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString year = QString::number(ano);
    return {base, base + QStringLiteral("TELV.INI"),
            base + QStringLiteral("ARQ") + year + QStringLiteral("/TELV") + year + QStringLiteral(".FDB")};
}

fb::AttachSettings DemoDatabase::settings(const QString &databaseFile)
{
    fb::AttachSettings settings;
    settings.database = databaseFile;
    settings.user = suiteUser;
    settings.password = suitePassword;
    return settings;
}

DemoResult DemoDatabase::create(const QString &pasta, const DemoOptions &options)
{
    checkOptions(options);
    const DemoPaths where = paths(pasta, options.ano);
    prepareFolder(QFileInfo(where.databaseFile).path());
    if (QFileInfo::exists(where.databaseFile)) {
        if (!options.substituir)
            throw DatabaseExistsError(where.databaseFile);
        if (!QFile::remove(where.databaseFile))
            throw DemoError(QStringLiteral("Não foi possível remover o banco de dados existente %1.").arg(where.databaseFile));
    }

    fb::Client &client = fb::Client::load(fb::Client::defaultLibraryName());
    DemoResult result{where, {}};
    // Any earlier file is already gone here, so the cleanup can only delete what fill() made.
    try {
        result.journal = fill(client, where, options);
    } catch (...) {
        QFile::remove(where.databaseFile);
        throw;
    }
    TelvIni::write(where.configFile, options.ano, where.pasta);
    return result;
}

} // namespace demo
