/*
 * Runs the fb layer against a real Firebird engine: values bound as parameters and read back,
 * transaction isolation, error reporting, and Windows-1252 text conversion. Each case of the
 * fixture starts from a fresh database holding one table, T, whose columns cover the types under
 * test. A case writes through db.run or through its own fb::Transaction, which has to commit
 * before a later transaction can see the rows, then reads back with single() or fb::query. Where
 * two users must collide, a second attachment to the same database plays the other one. The plain
 * TEST cases at the end do without T and set up what they need themselves.
 */
#include "FbClient.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FusoHorario.h"
#include "MontagemTemporaria.h"
#include "TempDatabase.h"
#include "Win1252.h"

#include <QDateTime>
#include <QThread>
#include <future>
#include "DinheiroTeste.h"

#include <gtest/gtest.h>

namespace {

class FirebirdLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only ID is mandatory, so a case can insert just the columns it is about and find null in
        // the others. TEXTO and BIN differ in the blob subtype alone, 1 for text and 0 for binary.
        db.run(QStringLiteral(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SIGLA CHAR(3), "
            "VALOR NUMERIC(14,2), PEQ SMALLINT, GRANDE BIGINT, REAL_ DOUBLE PRECISION, DIA DATE, "
            "MOMENTO TIMESTAMP, TEXTO BLOB SUB_TYPE 1, BIN BLOB SUB_TYPE 0)"));
    }

    // Returns the first column of the only row. It reads in a transaction of its own, so it sees
    // what earlier transactions committed and nothing still pending. The row count is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value; the test for an
    // empty result then keeps front() off an empty container.
    QVariant single(const QString &sql, const QVariantList &params = {})
    {
        fb::Transaction tr(db.attachment());
        const fb::ResultSet rs = fb::query(tr, sql, params);
        EXPECT_EQ(rs.rows.size(), 1u);
        return rs.rows.empty() ? QVariant() : rs.rows.front().front();
    }

    // Built anew with the fixture object for each case, so cases may reuse the same IDs.
    TempDatabase db;
};

TEST_F(FirebirdLayer, ParametersRoundTripEveryKind)
{
    // The 123 milliseconds are there so that a lost fraction of a second would show.
    const QDateTime moment(QDate(2020, 3, 31), QTime(23, 59, 58, 123));
    // The explicit length is needed because the first byte is zero: measured as a C string, the
    // array would be empty.
    QByteArray binary("\x00\x01\xff\x80", 4);
    {
        fb::Transaction tr(db.attachment());
        fb::execute(tr,
                    "INSERT INTO T (ID, NOME, SIGLA, VALOR, PEQ, GRANDE, REAL_, DIA, MOMENTO, TEXTO, BIN) "
                    "VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                    {1, QStringLiteral("Saúde – “Ação” €"), QStringLiteral("AB"), 1234.56, 7,
                     Q_INT64_C(9000000000), 0.1, QDate(2020, 12, 31), moment,
                     QStringLiteral("Prefeitura de São João d’Aliança"), binary});
        // Without the commit the insert would be undone at the end of this block and the SELECT
        // below would find no row.
        tr.commit();
    }
    fb::Transaction tr(db.attachment());
    const fb::ResultSet rs = fb::query(tr, "SELECT * FROM T");
    ASSERT_EQ(rs.rows.size(), 1u);
    const fb::Row &r = rs.rows.front();
    auto col = [&](const char *name) { return r.at(size_t(rs.columnIndex(name))); };
    EXPECT_EQ(col("NOME").toString(), QStringLiteral("Saúde – “Ação” €"));
    EXPECT_EQ(col("SIGLA").toString(), QStringLiteral("AB ")); // CHAR keeps its blanks
    // Bound as a double but compared as Dinheiro, so the check is on whole cents and not on a
    // floating-point approximation.
    EXPECT_EQ(Dinheiro::deValor(col("VALOR")), 1234.56_r);
    EXPECT_EQ(col("PEQ").toLongLong(), 7);
    EXPECT_EQ(col("GRANDE").toLongLong(), Q_INT64_C(9000000000));
    // Exact equality holds although 0.1 has no exact binary form: the same double goes into a
    // DOUBLE PRECISION column and comes out again.
    EXPECT_EQ(col("REAL_").toDouble(), 0.1);
    EXPECT_EQ(col("DIA").toDate(), QDate(2020, 12, 31));
    // Date and time are compared apart because QDateTime's own equality compares instants, which
    // would bring the time zone of each side into the result.
    EXPECT_EQ(col("MOMENTO").toDateTime().date(), moment.date());
    EXPECT_EQ(col("MOMENTO").toDateTime().time(), moment.time());
    EXPECT_EQ(col("TEXTO").toString(), QStringLiteral("Prefeitura de São João d’Aliança"));
    EXPECT_EQ(col("BIN").toByteArray(), binary);
}

TEST_F(FirebirdLayer, TimestampsAreReadAsStoredWhateverTheLocalZone)
{
    // A midnight that daylight saving skipped where the program runs is still the stored midnight.
    const FusoHorario fuso(FusoHorario::kSaoPaulo);
    // Stops the case here: without the zone's rules no midnight is skipped, and the checks below
    // would prove nothing.
    ASSERT_TRUE(FusoHorario::saoPauloEmVigor()) << "tzdata's America/Sao_Paulo is missing";
    db.run("INSERT INTO T (ID, MOMENTO) VALUES (1, TIMESTAMP '2018-11-04 00:00:00')");
    // As a São Paulo local time this value names a moment the clocks jumped over, which QDateTime
    // cannot hold as a valid 00:00.
    const QDateTime lido = single("SELECT MOMENTO FROM T").toDateTime();
    EXPECT_TRUE(lido.isValid());
    EXPECT_EQ(lido.date(), FusoHorario::diaSemMeiaNoite());
    EXPECT_EQ(lido.time(), QTime(0, 0));
    EXPECT_EQ(lido.toString("yyyy-MM-ddTHH:mm:ss"), "2018-11-04T00:00:00");
    // Given back as a parameter, it finds its own line.
    EXPECT_EQ(single("SELECT COUNT(*) FROM T WHERE MOMENTO = ?", {lido}).toInt(), 1);
}

TEST_F(FirebirdLayer, NumericIsReadExactly)
{
    // The expected amounts are whole cents, so no double takes part. 12.3 with one decimal is held
    // as 123 and needs a factor of 10 to give 1230; -1.235 is held as -1235, and a tenth of that,
    // -123.5, rounds to -124. The 18-digit case is the largest value a qint64 can hold.
    const struct
    {
        const char *literal;
        const char *type;
        qint64 centavos;
    } cases[] = {{"1234.56", "NUMERIC(14,2)", 123456},
                 {"-0.01", "NUMERIC(14,2)", -1},
                 {"1235.00", "NUMERIC(14,2)", 123500},
                 {"999999999999.99", "NUMERIC(14,2)", 99999999999999},
                 {"92233720368547758.07", "NUMERIC(18,2)", 9223372036854775807LL},
                 {"12.3", "NUMERIC(4,1)", 1230},
                 {"-1.235", "NUMERIC(9,3)", -124}, // finer than a cent: rounded, a half away from zero
                 {"0.10", "DECIMAL(9,2)", 10}};
    for (const auto &c : cases) {
        // RDB$DATABASE has exactly one row, which is what single() requires.
        const QVariant v =
            single(QStringLiteral("SELECT CAST(%1 AS %2) FROM RDB$DATABASE").arg(c.literal, c.type));
        // The type is checked first because value<Dinheiro>() on a variant of another type may
        // convert it or give a default, hiding a wrong column mapping.
        ASSERT_EQ(v.typeId(), qMetaTypeId<Dinheiro>()) << c.literal;
        EXPECT_EQ(v.value<Dinheiro>().centavos(), c.centavos) << c.literal;
    }
}

TEST_F(FirebirdLayer, NullsComeBackAsNullVariants)
{
    db.run("INSERT INTO T (ID) VALUES (2)");
    fb::Transaction tr(db.attachment());
    // Nulls group together, so the single row forms one group, and SUM over nothing but nulls is
    // itself null.
    const fb::ResultSet rs = fb::query(tr, "SELECT NOME, VALOR, DIA, TEXTO, SUM(VALOR) FROM T GROUP BY 1,2,3,4");
    ASSERT_EQ(rs.rows.size(), 1u);
    for (const QVariant &v : rs.rows.front())
        EXPECT_TRUE(v.isNull());
}

TEST_F(FirebirdLayer, NullParameterKeepsDeclaredType)
{
    {
        fb::Transaction tr(db.attachment());
        // An empty QVariant has no type of its own, so the statement's description of each
        // parameter has to supply it, here for a text and a numeric column.
        fb::execute(tr, "INSERT INTO T (ID, NOME, VALOR) VALUES (?, ?, ?)", {3, QVariant(), QVariant()});
        tr.commit();
    }
    EXPECT_TRUE(single("SELECT NOME FROM T WHERE ID = ?", {3}).isNull());
}

TEST_F(FirebirdLayer, LongTextParameterIsNotCut)
{
    // 70006 is above 65535, the most a single blob segment can hold, so the text has to travel in
    // more than one piece.
    const QString longo = QString(70006, QChar(u'ç'));
    {
        fb::Transaction tr(db.attachment());
        fb::execute(tr, "INSERT INTO T (ID, TEXTO) VALUES (?, ?)", {4, longo});
        tr.commit();
    }
    EXPECT_EQ(single("SELECT TEXTO FROM T WHERE ID = 4").toString(), longo);
}

TEST_F(FirebirdLayer, UncommittedWorkIsRolledBackWhenTransactionDies)
{
    {
        // Left without a commit on purpose: the destructor has to undo the insert before the count
        // below runs in a new transaction.
        fb::Transaction tr(db.attachment());
        fb::execute(tr, "INSERT INTO T (ID) VALUES (10)");
    }
    EXPECT_EQ(single("SELECT COUNT(*) FROM T").toLongLong(), 0);
}

TEST_F(FirebirdLayer, ColumnAliasesAreReported)
{
    fb::Transaction tr(db.attachment());
    fb::Statement st(tr, "SELECT ID AS \"ATUALIZAD0\", NOME FROM T");
    EXPECT_EQ(st.columns(), QStringList({"ATUALIZAD0", "NOME"}));
    // The lookup ignores case, and an unknown name gives -1 instead of an exception.
    EXPECT_EQ(st.columnIndex("nome"), 1);
    EXPECT_EQ(st.columnIndex("OUTRA"), -1);
}

TEST_F(FirebirdLayer, ErrorsCarryIscCodesAndServerText)
{
    fb::Transaction tr(db.attachment());
    try {
        fb::query(tr, "SELECT NADA FROM TABELA_INEXISTENTE");
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.hasCode(335544569)) << e.what(); // isc_dsql_error
        // The code only says that the SQL failed; which table was missing is found in the server's
        // text alone.
        EXPECT_TRUE(e.text().contains("TABELA_INEXISTENTE")) << e.what();
    }
    EXPECT_THROW(fb::execute(tr, "INSERT INTO T (ID) VALUES (?)", {}), fb::Error); // parameter count
}

TEST_F(FirebirdLayer, TransactionsAreReadCommittedAndWaitOnLocksReadingOnesReadOnly)
{
    using Access = fb::Transaction::Access;
    const struct
    {
        const char *nome;
        Access access;
        int readOnly;
    } casos[] = {{"read-write", Access::ReadWrite, 0}, {"read-only", Access::ReadOnly, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        fb::Transaction tr(db.attachment(), c.access);
        // The transaction looks up its own row in the monitoring table, so the values are those
        // the engine applied, not merely those requested.
        const fb::ResultSet rs = fb::query(tr, "SELECT MON$READ_ONLY, MON$ISOLATION_MODE, MON$LOCK_TIMEOUT "
                                               "FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION");
        ASSERT_EQ(rs.rows.size(), 1u);
        EXPECT_EQ(rs.rows.front()[0].toInt(), c.readOnly);
        EXPECT_EQ(rs.rows.front()[1].toInt(), 2);  // read committed, record version
        EXPECT_EQ(rs.rows.front()[2].toInt(), -1); // waits on locks
    }
    fb::Transaction leitura(db.attachment(), Access::ReadOnly);
    try {
        fb::execute(leitura, "INSERT INTO T (ID) VALUES (20)");
        FAIL() << "a read-only transaction must refuse a write";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.hasCode(335544361)) << e.what(); // isc_read_only_trans
    }
}

TEST_F(FirebirdLayer, ReaderSeesTheLastCommittedRowWhileAnotherUserChangesIt)
{
    db.run("INSERT INTO T (ID, NOME) VALUES (1, 'antes')");
    fb::Attachment outroUsuario(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
    // Stays uncommitted during the read below. Being declared after its attachment, it is also
    // destroyed before it.
    fb::Transaction escrita(outroUsuario);
    fb::execute(escrita, "UPDATE T SET NOME = 'depois' WHERE ID = 1");
    // Does not wait for the writer: a wait here would hang the test.
    fb::Transaction leitura(db.attachment(), fb::Transaction::Access::ReadOnly);
    EXPECT_EQ(fb::query(leitura, "SELECT NOME FROM T WHERE ID = 1").rows.front().front().toString(), "antes");
}

TEST_F(FirebirdLayer, ConflictingUpdateIsRecognisedAsAConcurrencyConflict)
{
    db.run("INSERT INTO T (ID, NOME) VALUES (1, 'antes')");
    fb::Attachment outroUsuario(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
    fb::Transaction primeira(outroUsuario);
    fb::execute(primeira, "UPDATE T SET NOME = 'primeira' WHERE ID = 1");
    // launch::async forces a separate thread. A deferred call would run inside get(), after the
    // first commit, and meet no conflict.
    auto segunda = std::async(std::launch::async, [this] {
        fb::Transaction tr(db.attachment());
        fb::execute(tr, "UPDATE T SET NOME = 'segunda' WHERE ID = 1"); // waits for the first
        tr.commit();
    });
    // Gives the second update time to reach the row lock. If it started after the commit, it would
    // simply overwrite 'primeira' and succeed.
    QThread::msleep(300);
    primeira.commit();
    try {
        // get() rethrows on this thread the exception raised in the other one.
        segunda.get();
        FAIL() << "expected an update conflict";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.isConcurrencyConflict()) << e.what();
    }

    // The opposite check: an ordinary SQL error must not be classed as a conflict.
    fb::Transaction tr(db.attachment());
    try {
        fb::query(tr, "SELECT NADA FROM TABELA_INEXISTENTE");
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.isConcurrencyConflict()) << e.what();
    }
}

// A blob parameter whose segments the engine cannot store (the database's disk is full): the
// engine's own failure reaches the caller and the cancelled blob is not released again.
TEST(FirebirdBlob, SegmentRefusedOnAFullDiskRaisesTheEnginesError)
{
    // Declared first so that it is destroyed last, after the attachment whose database file lies
    // on it.
    MontagemTemporaria disco("3m");
    fb::AttachSettings s;
    s.database = disco.pasta() + QStringLiteral("CHEIA.FDB");
    s.user = TempDatabase::kUser;
    s.password = TempDatabase::kPassword;
    fb::Attachment base = fb::Attachment::create(fb::Client::load(fb::Client::defaultLibraryName()), s);
    {
        fb::Transaction tr(base);
        fb::execute(tr, "CREATE TABLE B (TEXTO BLOB SUB_TYPE 1)");
        // Firebird makes a new table usable only once the transaction that created it commits.
        tr.commit();
    }
    // 50,331,648 characters, far more than the small disk can take, so the failure comes while the
    // blob is being written.
    const QString grande(48 * 1024 * 1024, QChar(u'x'));
    fb::Transaction tr(base);
    try {
        fb::execute(tr, "INSERT INTO B (TEXTO) VALUES (?)", {grande});
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        // Not "invalid BLOB handle": the blob released twice used to hide the disk's failure.
        EXPECT_TRUE(e.hasCode(335544344)) << e.what(); // isc_io_error
    }
}

TEST(FirebirdClient, MissingDatabaseAndLibraryRaiseErrors)
{
    fb::AttachSettings s;
    s.database = QStringLiteral("/nonexistent/folder/TELV2020.FDB");
    s.user = TempDatabase::kUser;
    try {
        fb::Attachment a(fb::Client::load(fb::Client::defaultLibraryName()), s);
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.codes().empty());
    }
    // A value the parameter block refuses (longer than its 255-byte limit) fails the attachment
    // before it starts, and the half-built block is disposed of.
    s.user = QString(300, QLatin1Char('A'));
    EXPECT_THROW(fb::Attachment(fb::Client::load(fb::Client::defaultLibraryName()), s), fb::Error);
    EXPECT_THROW(fb::Client::load(QStringLiteral("libnaoexiste.so.9")), fb::Error);
    EXPECT_THROW(fb::Client::load(QStringLiteral("libz.so.1")), fb::Error); // loads, but is no Firebird client
}

TEST(Win1252, HighControlRangeDiffersFromLatin1)
{
    // 0x80, 0x93 and 0x94 are control codes in Latin-1 but the euro sign and curly quotes here;
    // 0xE7 and 0xE3 are the same in both. 0x81 has no character assigned and becomes U+0081, so it
    // still survives the round trip.
    const QByteArray bytes("\x80\x93\x94\xe7\xe3\x81", 6);
    const QString text = fb::decodeWin1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€“”çã\u0081"));
    EXPECT_EQ(fb::encodeWin1252(text), bytes);
    // A character without a Windows-1252 byte becomes a single question mark, with no error
    // raised.
    EXPECT_EQ(fb::encodeWin1252(QString::fromUtf8("日")), QByteArray("?"));
}

} // namespace
