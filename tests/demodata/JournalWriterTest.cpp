/*
 * Writes journal lines through demo::JournalWriter into a real Firebird database and reads them
 * back with SQL to check ids, order, nulls and amounts. The fixture gives each test a new database
 * and an open connection to it. A test adds its lines, flushes and commits in one transaction,
 * then reads in a second one. Amounts are whole cents on the C++ side and are compared as cents,
 * so no decimal rounding enters the checks.
 */
#include "DemoDatabase.h"
#include "DemoQueries.h"
#include "FbClient.h"
#include "JournalWriter.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A test's own journal, written into a demo database made without one.
class JournalWriterFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        demo::DemoOptions options;
        // With no generated lines, the row counts and ids checked below come from the test's own
        // writes alone.
        options.linhas = 0;
        const demo::DemoResult made = demo::DemoDatabase::create(folder.path(), options);
        attachment = std::make_unique<fb::Attachment>(fb::Client::load(fb::Client::defaultLibraryName()),
                                                      demo::DemoDatabase::settings(made.paths.databaseFile));
    }

    // Must stay declared before the attachment: members are destroyed in reverse order, so the
    // connection goes before the folder holding its database file is removed.
    QTemporaryDir folder;
    std::unique_ptr<fb::Attachment> attachment;
};

TEST_F(JournalWriterFixture, LinesComeBackAsWritten)
{
    demo::JournalLine collected;
    collected.balco = "621200000";
    collected.codre = "11180111";
    collected.datae = QDate(2020, 3, 31);
    collected.ie = 3;
    collected.debit = 0;
    collected.credi = 99999999999999; // the largest NUMERIC(14,2)
    collected.fongrupo = "01";
    collected.vingrupo = "310";
    collected.vincodigo = "000";

    // Sets no codre, credi or fongrupo, which must come back as NULL.
    demo::JournalLine committed;
    committed.balco = "622130100";
    committed.datae = QDate(2020, 12, 31);
    committed.ie = 34;
    committed.debit = -1; // -0.01
    committed.cdfuncao = "10";
    committed.cdsubfuncao = "301";
    committed.cdcatec = "3.3.90.39.00";
    committed.fichaDes = 4;
    committed.pkemp = 77;
    {
        fb::Transaction transaction(*attachment);
        // 500 is the id of the first line; the two lines take 500 and 501, which leaves 502 as the
        // next.
        demo::JournalWriter writer(transaction, 500);
        writer.add(collected);
        writer.add(committed);
        // Has to come before the commit, so that rows short of a full block belong to the same
        // transaction.
        writer.flush();
        EXPECT_EQ(writer.nextId(), 502);
        transaction.commit();
    }

    fb::Transaction transaction(*attachment);
    // Multiplying by 100 turns the two-decimal amounts back into cents, so -0.01 reads as -1. The
    // numeric indexes below follow the order of this column list.
    const fb::ResultSet rows = fb::query(transaction, "SELECT ID, BALCO, CODRE, DATAE, IE, CAST(DEBIT * 100 AS BIGINT), "
                                                      "CAST(CREDI * 100 AS BIGINT), FONGRUPO, VINGRUPO, VINCODIGO, "
                                                      "CDFUNCAO, CDSUBFUNCAO, CDCATEC, FICHA_DES, PKEMP "
                                                      "FROM CONDIA_TCE ORDER BY ID");
    ASSERT_EQ(rows.rows.size(), 2u);
    const fb::Row &first = rows.rows[0];
    EXPECT_EQ(first[0].toLongLong(), 500);
    EXPECT_EQ(first[1].toString(), collected.balco);
    EXPECT_EQ(first[2].toString(), collected.codre);
    EXPECT_EQ(first[3].toDateTime(), QDateTime(QDate(2020, 3, 31), QTime(0, 0)));
    EXPECT_EQ(first[4].toInt(), 3);
    // A debit set to 0 is stored as 0, unlike the second line's credi, which was left unset and is
    // NULL.
    EXPECT_EQ(first[5].toLongLong(), 0);
    EXPECT_EQ(first[6].toLongLong(), 99999999999999);
    EXPECT_EQ(first[7].toString(), QStringLiteral("01"));
    EXPECT_EQ(first[9].toString(), QStringLiteral("000"));
    // Columns 10 to 14, CDFUNCAO to PKEMP, were filled only on the second line.
    for (int column : {10, 11, 12, 13, 14})
        EXPECT_TRUE(first[size_t(column)].isNull()) << column;

    const fb::Row &second = rows.rows[1];
    EXPECT_EQ(second[0].toLongLong(), 501);
    EXPECT_TRUE(second[2].isNull());
    EXPECT_EQ(second[4].toInt(), 34);
    EXPECT_EQ(second[5].toLongLong(), -1);
    EXPECT_TRUE(second[6].isNull());
    EXPECT_TRUE(second[7].isNull());
    EXPECT_EQ(second[10].toString(), QStringLiteral("10"));
    EXPECT_EQ(second[11].toString(), QStringLiteral("301"));
    EXPECT_EQ(second[12].toString(), QStringLiteral("3.3.90.39.00"));
    EXPECT_EQ(second[13].toLongLong(), 4);
    EXPECT_EQ(second[14].toLongLong(), 77);
}

// Full blocks and the rows left over take different statements; both must keep order and amounts.
TEST_F(JournalWriterFixture, BlocksAndLeftOverRowsAreAllWritten)
{
    // 257 is prime, so a block size anywhere from 2 to 256 leaves at least one row over for the
    // flush.
    constexpr int lines = 257;
    qint64 expectedCents = 0;
    {
        fb::Transaction transaction(*attachment);
        // Without a start id the numbering begins at 1, which is why row i is expected to carry i
        // + 1.
        demo::JournalWriter writer(transaction);
        for (int i = 0; i < lines; ++i) {
            demo::JournalLine line;
            line.balco = "621200000";
            line.codre = QString::number(11180111 + i);
            line.datae = QDate(2020, 1, 2).addDays(i);
            // Gives every line a different amount: 1, 102, 203 and so on up to 25857, 3322753
            // cents in total.
            line.credi = qint64(i) * 101 + 1;
            expectedCents += *line.credi;
            writer.add(line);
        }
        writer.flush();
        transaction.commit();
    }
    fb::Transaction transaction(*attachment);
    const fb::ResultSet rows = fb::query(transaction, "SELECT ID, CODRE, CAST(CREDI * 100 AS BIGINT) FROM CONDIA_TCE ORDER BY ID");
    ASSERT_EQ(rows.rows.size(), size_t(lines));
    qint64 cents = 0;
    for (int i = 0; i < lines; ++i) {
        EXPECT_EQ(rows.rows[size_t(i)][0].toLongLong(), i + 1);
        EXPECT_EQ(rows.rows[size_t(i)][1].toString(), QString::number(11180111 + i));
        cents += rows.rows[size_t(i)][2].toLongLong();
    }
    EXPECT_EQ(cents, expectedCents);
}

} // namespace
