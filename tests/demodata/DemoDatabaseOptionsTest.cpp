/*
 * Builds whole demo databases in temporary folders and checks how the creation options shape them:
 * line count, seed, year and replacement. A helper creates a database, attaches to it and brings
 * back row counts and a content hash, so the tests can compare what was stored with what creation
 * reported. Refused runs are also checked for what they leave on disk.
 */
#include "DemoDatabase.h"
#include "DemoError.h"
#include "DemoQueries.h"
#include "FbClient.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using demotest::scalar;

namespace {

struct Made
{
    demo::DemoResult result;
    qint64 journalRows;
    qint64 commitmentRows;
    QByteArray fingerprint;
};

Made make(const QString &folder, qint64 linhas, std::uint64_t semente, bool substituir = false)
{
    demo::DemoOptions options;
    options.linhas = linhas;
    options.semente = semente;
    options.substituir = substituir;
    const demo::DemoResult result = demo::DemoDatabase::create(folder, options);
    // The attachment is opened after creation, so the counts come from the finished file. It
    // closes on return, which lets a later call replace the database in the same folder.
    fb::Attachment attachment(fb::Client::load(fb::Client::defaultLibraryName()),
                              demo::DemoDatabase::settings(result.paths.databaseFile));
    return {result, scalar(attachment, "SELECT COUNT(*) FROM CONDIA_TCE").toLongLong(),
            scalar(attachment, "SELECT COUNT(*) FROM DESPES").toLongLong(), demotest::fingerprint(attachment)};
}

TEST(DemoDatabaseOptions, JournalHasExactlyTheLinesAsked)
{
    // Uses the year and seed that make() works with, so that the line counts below fall just
    // under, on and over this generator's figure. Being above 100 keeps covering - 1 apart from
    // the cases 0 and 1.
    const qint64 covering = demo::JournalGenerator(2020, 3).coveringLines();
    ASSERT_GT(covering, 100);
    for (const qint64 linhas : {qint64(0), qint64(1), covering - 1, covering, covering + 1, covering + 777}) {
        QTemporaryDir folder;
        const Made made = make(folder.path(), linhas, 3);
        EXPECT_EQ(made.journalRows, linhas);
        EXPECT_EQ(made.result.journal.lines, linhas);
        EXPECT_EQ(made.commitmentRows, made.result.journal.commitments) << linhas;
    }
}

TEST(DemoDatabaseOptions, SameSeedGivesTheSameYearAndAnotherSeedAnotherOne)
{
    // Three folders, because a second run in the same one would be refused.
    QTemporaryDir first, second, third;
    const Made a = make(first.path(), 900, 42);
    const Made b = make(second.path(), 900, 42);
    const Made c = make(third.path(), 900, 43);
    EXPECT_EQ(a.fingerprint, b.fingerprint);
    EXPECT_EQ(a.result.journal.debitCents, b.result.journal.debitCents);
    EXPECT_NE(a.fingerprint, c.fingerprint);
}

TEST(DemoDatabaseOptions, ExistingDatabaseIsKeptUnlessReplacingIsAsked)
{
    QTemporaryDir folder;
    const Made original = make(folder.path(), 700, 1);
    try {
        make(folder.path(), 700, 2);
        FAIL() << "an existing database was overwritten";
    } catch (const demo::DatabaseExistsError &e) {
        EXPECT_EQ(e.path(), original.result.paths.databaseFile);
        EXPECT_TRUE(e.text().contains(QStringLiteral("já existe"))) << e.what();
    }
    {
        // This connection lives in its own block, so it is closed before the replacing run below.
        fb::Attachment attachment(fb::Client::load(fb::Client::defaultLibraryName()),
                                  demo::DemoDatabase::settings(original.result.paths.databaseFile));
        EXPECT_EQ(demotest::fingerprint(attachment), original.fingerprint);
    }
    const Made replaced = make(folder.path(), 650, 2, true);
    EXPECT_EQ(replaced.journalRows, 650);
    EXPECT_NE(replaced.fingerprint, original.fingerprint);
}

TEST(DemoDatabaseOptions, OtherYearNamesItsFolderFileAndDates)
{
    QTemporaryDir folder;
    demo::DemoOptions options;
    options.ano = 2023;
    options.linhas = 600;
    const demo::DemoResult result = demo::DemoDatabase::create(folder.path(), options);
    EXPECT_TRUE(result.paths.databaseFile.endsWith(QStringLiteral("/ARQ2023/TELV2023.FDB")));
    fb::Attachment attachment(fb::Client::load(fb::Client::defaultLibraryName()),
                              demo::DemoDatabase::settings(result.paths.databaseFile));
    EXPECT_EQ(scalar(attachment, "SELECT MIN(EXTRACT(YEAR FROM DATAE)) FROM CONDIA_TCE").toInt(), 2023);
    // 30 and 31 December 2023 fall on a weekend, so the journal ends on the 29th.
    EXPECT_EQ(scalar(attachment, "SELECT MAX(DATAE) FROM CONDIA_TCE").toDate(), QDate(2023, 12, 29)); // a Friday
    EXPECT_EQ(scalar(attachment, "SELECT MEXER FROM CADCLI").toString(), QStringLiteral("2023"));
}

TEST(DemoDatabaseOptions, InvalidOptionsAreRefusedBeforeAnythingIsWritten)
{
    QTemporaryDir folder;
    // Each case breaks one option and keeps the other valid, so the message can only come from the
    // broken one.
    const struct
    {
        int ano;
        qint64 linhas;
        const char *message;
    } cases[] = {{20, 10, "Ano inválido: 20"}, {2020, -1, "Número de linhas inválido: -1"}};
    for (const auto &c : cases) {
        demo::DemoOptions options;
        options.ano = c.ano;
        options.linhas = c.linhas;
        try {
            demo::DemoDatabase::create(folder.path(), options);
            // Unlike FAIL, ADD_FAILURE doesn't return, so the second case and the folder check
            // still run.
            ADD_FAILURE() << c.message;
        } catch (const demo::DemoError &e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message))) << e.what();
        }
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
