#pragma once

#include "FbAttachment.h"
#include "JournalGenerator.h"

#include <QString>
#include <cstdint>

namespace demo {

struct DemoOptions
{
    int ano = 2020;
    qint64 linhas = 20000;        // journal lines (CONDIA_TCE rows)
    std::uint64_t semente = 1;
    bool substituir = false;      // replace an existing database file
};

struct DemoPaths
{
    QString pasta;        // absolute, with a trailing '/': the suite's base folder
    QString configFile;   // pasta + "TELV.INI"
    QString databaseFile; // pasta + "ARQ<ano>/TELV<ano>.FDB"
};

struct DemoResult
{
    DemoPaths paths;
    JournalSummary journal;
};

// A complete fiscal-year database of the suite for demonstrations, tests and benchmarks, laid out
// as the module looks for it: <pasta>/TELV.INI and <pasta>/ARQ<ano>/TELV<ano>.FDB. Every table is
// created by the suite's login through the embedded engine, so its SQL rights hold for the module.
// With `linhas` 0 the journal stays empty and the other tables are filled, for tests that write
// a journal of their own (see JournalWriter).
class DemoDatabase
{
public:
    static const QString suiteUser;
    static const QString suitePassword;

    // Throws DatabaseExistsError when the file exists and `substituir` is off, DemoError for a bad
    // option or a file that cannot be written, fb::Error for a database failure. A database left
    // half-made by a failure is removed.
    static DemoResult create(const QString &pasta, const DemoOptions &options);

    static DemoPaths paths(const QString &pasta, int ano);
    // Attachment settings of the suite's login for a database file.
    static fb::AttachSettings settings(const QString &databaseFile);
};

} // namespace demo
