/*
 * Generates one demo year and checks through SQL that it holds both the cases to be counted and
 * those to be left out: accounts, revenue codes, sources, earmarks, categories and modalities. The
 * database is created once and the tests share its attachment. Presence checks turn a condition
 * into a row count that must exceed zero, so they show that a case occurs, not how often or with
 * what amount. Other tests compare totals, stored bytes, the logo and the configuration file with
 * known values. One test commits a change to the revenue table, which tests run after it will see.
 */
#include "ClientRecord.h"
#include "DemoDatabase.h"
#include "DemoQueries.h"
#include "DemoSchema.h"
#include "FbClient.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using demotest::count;
using demotest::scalar;

namespace {

// Interest and fines of the taxes: 8th digit 2, 4, 5, 6, 7 or 8 after each tax's seven digits.
QString interestAndFines()
{
    // Five taxes times six digits give thirty patterns, the first being P.CODRE LIKE '11130312%'.
    // The outer parentheses are needed because the result is appended after AND, which binds
    // tighter than OR; without them the account filter would apply to the first pattern only.
    QStringList patterns;
    for (const char *tax : {"1113031", "1113034", "1118011", "1118014", "1118023"})
        for (const char digit : {'2', '4', '5', '6', '7', '8'})
            patterns << QStringLiteral("P.CODRE LIKE '%1%2%'").arg(QLatin1String(tax)).arg(QLatin1Char(digit));
    return QLatin1Char('(') + patterns.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

// One generated year, small enough for tests and large enough to hold the random part as well as the
// fixed list of combinations.
class DemoYear : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The fixed seed lets the presence checks meet the same rows in each run. The dados folder
        // doesn't exist yet, so creation has to make it.
        folder = new QTemporaryDir;
        demo::DemoOptions options;
        options.linhas = 1500;
        options.semente = 7;
        result = new demo::DemoResult(demo::DemoDatabase::create(folder->path() + QStringLiteral("/dados"), options));
        attachment = new fb::Attachment(fb::Client::load(fb::Client::defaultLibraryName()),
                                        demo::DemoDatabase::settings(result->paths.databaseFile));
    }

    static void TearDownTestSuite()
    {
        // The attachment goes first, so the database is closed before the temporary folder removes
        // its file. Deleting a pointer that a failed setup left null does nothing.
        delete attachment;
        delete result;
        delete folder;
    }

    // A label for the failure message and a condition over the aliases of count(). A null
    // condition has to be replaced before it reaches SQL, as the revenue sections do.
    struct Case
    {
        const char *what;
        const char *where;
    };

    // Uses EXPECT, so one run reports all the missing cases of a list.
    static void expectPresent(const std::vector<Case> &cases)
    {
        for (const Case &c : cases)
            EXPECT_GT(count(*attachment, QString::fromUtf8(c.where)), 0) << c.what;
    }

    // Static because SetUpTestSuite runs before any fixture object exists, and googletest makes a
    // new object for each test.
    static QTemporaryDir *folder;
    static demo::DemoResult *result;
    static fb::Attachment *attachment;
};

QTemporaryDir *DemoYear::folder = nullptr;
demo::DemoResult *DemoYear::result = nullptr;
fb::Attachment *DemoYear::attachment = nullptr;

TEST_F(DemoYear, EveryTableOfTheSchemaBelongsToTheSuiteLoginAndIsReadable)
{
    const QStringList tables = demo::DemoSchema::tableNames();
    // Without this the loop below would pass on an empty list.
    ASSERT_GE(tables.size(), 11);
    for (const QString &table : tables) {
        // Firebird pads system names with blanks, hence the TRIM before comparing.
        const QVariant owner = scalar(*attachment, QStringLiteral("SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS "
                                                                  "WHERE RDB$RELATION_NAME = '%1'").arg(table));
        EXPECT_EQ(owner.toString(), demo::DemoDatabase::suiteUser) << qPrintable(table);
        EXPECT_NO_THROW(scalar(*attachment, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))) << qPrintable(table);
    }
    // These ten must hold rows; any other table of the schema only has to be readable.
    for (const char *table : {"CONDIA_TCE", "RECTAB", "FONGRUPO", "VINCODIGO", "DESDIS", "DESPES", "TABCATEC",
                              "TABSUBFUNCAO", "CADCLI", "LOGO"})
        EXPECT_GT(scalar(*attachment, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong(), 0)
            << table;
}

TEST_F(DemoYear, JournalRunsFromTheFirstToTheLastWorkingDayOfTheYear)
{
    // 1 January is a holiday, so the journal opens on the 2nd, a Thursday.
    EXPECT_EQ(scalar(*attachment, "SELECT MIN(DATAE) FROM CONDIA_TCE").toDateTime(), QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    EXPECT_EQ(scalar(*attachment, "SELECT MAX(DATAE) FROM CONDIA_TCE").toDateTime(), QDateTime(QDate(2020, 12, 31), QTime(0, 0)));
    EXPECT_EQ(scalar(*attachment, "SELECT COUNT(DISTINCT EXTRACT(MONTH FROM DATAE)) FROM CONDIA_TCE").toLongLong(), 12);
    // WEEKDAY counts from Sunday as 0, so 0 and 6 are the weekend. The time part has to be
    // midnight, or comparing DATAE with a plain day would miss entries.
    EXPECT_EQ(count(*attachment, "CAST(P.DATAE AS TIME) <> '00:00:00' OR EXTRACT(WEEKDAY FROM P.DATAE) IN (0, 6)"), 0);
    // Entries follow the dates, as the suite numbers them.
    EXPECT_EQ(count(*attachment, "EXISTS (SELECT 1 FROM CONDIA_TCE Q WHERE Q.ID < P.ID AND Q.DATAE > P.DATAE)"), 0);
}

TEST_F(DemoYear, AmountsKeepEveryCent)
{
    fb::Transaction transaction(*attachment);
    // Both sides are whole cents, the stored sums and the totals reported by creation, so a single
    // lost cent shows. SUM skips null amounts.
    const fb::ResultSet sums = fb::query(transaction, "SELECT CAST(SUM(DEBIT) * 100 AS BIGINT), CAST(SUM(CREDI) * 100 AS BIGINT) "
                                                      "FROM CONDIA_TCE");
    EXPECT_EQ(sums.rows.front()[0].toLongLong(), result->journal.debitCents);
    EXPECT_EQ(sums.rows.front()[1].toLongLong(), result->journal.creditCents);
    // Some debit must have cents, or the sums could match with whole amounts alone: 12.34 gives
    // 1234, and MOD 100 leaves 34.
    EXPECT_GT(count(*attachment, "MOD(CAST(COALESCE(P.DEBIT, 0) * 100 AS BIGINT), 100) <> 0"), 0);
}

TEST_F(DemoYear, EntryTypesLeftOutAndEmptyAmountsArePresent)
{
    // Types 33 and 34 lie just past the IE <= 32 limit used for the revenue sections. Testing
    // D.FUNCAO also demands a budget line, since a comparison with the nulls of an unmatched join
    // is not true.
    expectPresent({
        {"type 33 on a collection", "P.IE = 33 AND P.BALCO = '621200000'"},
        {"type 34 on a collection", "P.IE = 34 AND P.BALCO = '621200000'"},
        {"type 34 on a health appropriation", "P.IE = 34 AND P.BALCO LIKE '5221%' AND D.FUNCAO = '10'"},
        {"type 33 on a health commitment", "P.IE = 33 AND P.BALCO LIKE '62213%' AND D.FUNCAO = '10'"},
        {"empty debit", "P.DEBIT IS NULL"},
        {"empty credit", "P.CREDI IS NULL"},
    });
}

TEST_F(DemoYear, RevenueSectionsAreHitAndMissed)
{
    // Code conditions of the sections of the tax base: taxes, tax debt, interest and fines, federal and
    // state transfers.
    const std::vector<Case> sections = {
        {"taxes", "(P.CODRE LIKE '11130311%' OR P.CODRE LIKE '11130341%' OR P.CODRE LIKE '11180111%' OR "
                  "P.CODRE LIKE '11180141%' OR P.CODRE LIKE '11180231%')"},
        {"tax debt", "(P.CODRE IN ('11130313', '11130319', '11130343', '111300349', '11180113', '11180119') OR "
                     "P.CODRE LIKE '11180143%' OR P.CODRE LIKE '11180149%' OR P.CODRE LIKE '11180233%' OR "
                     "P.CODRE LIKE '11180239%')"},
        {"interest and fines", nullptr},
        {"federal transfers", "(P.CODRE LIKE '17180121%' OR P.CODRE LIKE '17180151%' OR P.CODRE LIKE '171806%')"},
        {"state transfers", "P.CODRE IN ('17280111', '17280121', '17280131')"},
    };
    for (const Case &section : sections) {
        // A null condition marks the section whose patterns are built in code.
        const QString codes = section.where ? QString::fromUtf8(section.where) : interestAndFines();
        SCOPED_TRACE(section.what);
        // A section needs both a forecast and a collection. 521120101 starts with 5211 too, so it
        // is excluded by name and can't satisfy the check alone.
        EXPECT_GT(count(*attachment, "P.BALCO LIKE '5211%' AND P.BALCO <> '521120101' AND P.IE <= 32 AND " + codes), 0);
        EXPECT_GT(count(*attachment, "P.BALCO = '621200000' AND P.IE <= 32 AND " + codes), 0);
    }
    // Deductions and near misses, which differ from the section rows in account or code. 521210301
    // starts with 5212, so the 5211 filter above doesn't take it.
    expectPresent({
        {"deductions of taxes", "P.BALCO IN ('621320000', '621390000') AND P.CODRE = '11180111'"},
        {"deductions of federal transfers", "P.BALCO = '621320000' AND P.CODRE = '17180121'"},
        {"deductions of state transfers", "P.BALCO = '621320000' AND P.CODRE = '17280111'"},
        {"excluded deduction forecast", "P.BALCO = '521120101'"},
        {"forecast change counted for federal transfers only", "P.BALCO = '521210301' AND P.CODRE = '17180121'"},
        {"the same change on a tax", "P.BALCO = '521210301' AND P.CODRE = '11180231'"},
        {"forecast decrease", "P.BALCO = '521210200' AND P.CREDI > 0"},
        {"collection outside every section", "P.BALCO = '621200000' AND P.CODRE IN ('17180131', '11210111', '17280141')"},
        {"section code on an account no section reads", "P.BALCO NOT LIKE '5%' AND P.BALCO NOT LIKE '6%' AND P.CODRE LIKE '1%'"},
    });
}

TEST_F(DemoYear, EarmarkedRevenueCombinationsAreHitAndMissed)
{
    // The forecast cases vary one condition at a time: source 02 or 05 in a 3xx earmark, then
    // source 01, then earmark 500. For collections, 310, 311, 351 and 361 also start with 3 and
    // must be named to be kept out. An entry without source needs a case of its own, because NOT
    // IN is not true for a null and the counted case can't cover it.
    expectPresent({
        {"forecast of a listed code from sources 02 or 05 in a health earmark",
         "P.BALCO LIKE '5211%' AND P.FONGRUPO IN ('02', '05') AND P.VINGRUPO LIKE '3%' AND "
         "(P.CODRE LIKE '171803%' OR P.CODRE LIKE '17280311%' OR P.CODRE LIKE '17181011%' OR P.CODRE LIKE '24180331%')"},
        {"forecast of a listed code from source 01", "P.BALCO LIKE '5211%' AND P.FONGRUPO = '01' AND P.CODRE LIKE '1638%'"},
        {"forecast of a listed code outside the health earmarks", "P.BALCO LIKE '5211%' AND P.CODRE = '171804' AND P.VINGRUPO = '500'"},
        {"collection counted", "P.BALCO = '621200000' AND P.VINGRUPO LIKE '3%' AND P.VINGRUPO NOT IN ('310', '311', '351', '361') "
                               "AND P.CODRE NOT LIKE '1321%' AND P.FONGRUPO NOT IN ('06', '07')"},
        {"collection in an excluded earmark", "P.BALCO = '621200000' AND P.VINGRUPO IN ('310', '351', '361') AND P.CODRE NOT LIKE '1321%'"},
        {"collection of source 06", "P.BALCO = '621200000' AND P.FONGRUPO = '06' AND P.VINGRUPO LIKE '3%'"},
        {"collection of source 07", "P.BALCO = '621200000' AND P.FONGRUPO = '07' AND P.VINGRUPO LIKE '3%'"},
        {"collection without source", "P.BALCO = '621200000' AND P.FONGRUPO IS NULL AND P.VINGRUPO LIKE '3%'"},
        {"income of investments", "P.BALCO = '621200000' AND P.CODRE LIKE '1321%' AND P.VINGRUPO LIKE '3%' AND P.FONGRUPO IN ('02', '05')"},
        {"forecast of income of investments", "P.BALCO LIKE '5211%' AND P.CODRE LIKE '1321%' AND P.FONGRUPO IN ('02', '05')"},
        {"deduction with no collection nor forecast", "P.BALCO = '621390000' AND P.FONGRUPO = '02' AND P.VINGRUPO = '300' "
                                                      "AND P.VINCODIGO = '001'"},
        {"earmark without a name", "P.VINCODIGO = '005' AND NOT EXISTS (SELECT 1 FROM VINCODIGO V WHERE "
                                   "V.VINGRUPO = P.VINGRUPO AND V.VINCODIGO = P.VINCODIGO)"},
    });
}

TEST_F(DemoYear, HealthExpensesReachEveryClassificationRoute)
{
    // The function may stand on the entry, on its budget line or in the commitment. With FICHA_DES
    // null nothing joins as D, and with CDFUNCAO null as well only the first two characters of
    // CFPRO_ANT can give 10. COALESCE takes the category from the entry, then the commitment, the
    // budget line and last CATEC_ANT, so when E.CATEC and D.CATEC differ and the entry has none,
    // the commitment's is used.
    expectPresent({
        {"typical subfunction through the budget line", "P.CDFUNCAO IS NULL AND D.FUNCAO = '10' AND D.SUBFUNCAO BETWEEN '301' AND '306' "
                                                        "AND P.BALCO LIKE '62213%'"},
        {"typical subfunction on the entry", "P.CDFUNCAO = '10' AND P.CDSUBFUNCAO BETWEEN '301' AND '306' AND P.BALCO LIKE '62213%'"},
        {"function through the commitment only", "P.FICHA_DES IS NULL AND P.CDFUNCAO IS NULL AND P.BALCO LIKE '62213%' AND "
                                                 "SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2) = '10'"},
        {"category of the commitment differing from its budget line", "E.CATEC <> D.CATEC AND D.FUNCAO = '10'"},
        {"atypical subfunction 122", "D.FUNCAO = '10' AND D.SUBFUNCAO = '122' AND P.BALCO LIKE '62213%'"},
        {"atypical subfunction 331", "D.FUNCAO = '10' AND D.SUBFUNCAO = '331' AND P.BALCO LIKE '62213%'"},
        {"excluded subfunction 365 in health", "D.FUNCAO = '10' AND D.SUBFUNCAO = '365' AND P.BALCO LIKE '62213%'"},
        {"other functions", "D.FUNCAO IN ('12', '04', '08') AND P.BALCO LIKE '62213%'"},
        {"initial appropriation", "P.BALCO = '522110100' AND D.FUNCAO = '10'"},
        {"supplement", "P.BALCO = '522120101'"},
        {"reallocation left out of the updated appropriation", "P.BALCO LIKE '52213%'"},
        {"cancelled appropriation", "P.BALCO = '522190100' AND P.CREDI > 0"},
        {"liquidated", "P.BALCO = '622130300' AND P.CREDI > 0"},
        {"paid", "P.BALCO = '622130400' AND P.CREDI > 0"},
        {"restos a pagar to liquidate", "P.BALCO = '853210000'"},
        {"restos a pagar in liquidation", "P.BALCO = '853220000'"},
        {"restos a pagar liquidated", "P.BALCO = '853230000'"},
        {"restos a pagar paid", "P.BALCO = '853240000'"},
        {"restos a pagar of a past budget line only", "P.BALCO LIKE '8532%' AND P.FICHA_DES IS NULL AND E.CATEC IS NULL AND E.CATEC_ANT IS NOT NULL"},
        {"modality 71", "D.MODALIDADE = '71' AND P.BALCO LIKE '62213%'"},
        {"modality 73", "D.MODALIDADE = '73' AND P.BALCO LIKE '62213%'"},
        {"modality 74", "D.MODALIDADE = '74' AND P.BALCO LIKE '62213%'"},
        {"modality 91 of 3.1.91.13", "D.MODALIDADE = '91' AND COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) LIKE '3.1.91.13%'"},
        {"modality 91 of another category", "D.MODALIDADE = '91' AND D.CATEC = '3.3.91.39.00' AND P.BALCO LIKE '62213%'"},
        {"category 3.3.90.47.12", "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) = '3.3.90.47.12' AND P.BALCO LIKE '62213%'"},
        {"category without a name", "P.BALCO LIKE '62213%' AND NOT EXISTS (SELECT 1 FROM TABCATEC T WHERE "
                                    "T.CATEC = COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT))"},
        {"capital expense", "D.CATEC LIKE '4.4.90.52%' AND P.BALCO LIKE '62213%'"},
        {"health line without earmark", "D.FUNCAO = '10' AND P.VINGRUPO IS NULL AND P.BALCO LIKE '62213%'"},
    });
}

TEST_F(DemoYear, OwnResourceExpensesOfTheSummaryAreHitAndMissed)
{
    // Ends in AND so that a category test can follow. Source 01 and earmark 310 stay fixed, so
    // only the category tells these cases apart.
    const QString ownHealth = QStringLiteral("P.FONGRUPO = '01' AND P.VINGRUPO = '310' AND P.BALCO LIKE '62213%' AND ");
    const QString category = QStringLiteral("COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT) ");
    // Holds QString instead of Case, whose plain pointers would dangle once the strings joined
    // here are gone. LIKE with a trailing % accepts longer codes as well; = accepts just the one.
    const std::vector<std::pair<const char *, QString>> cases = {
        {"retirement (3.1.90.01)", category + "LIKE '3.1.90.01%'"},
        {"pensions (3.1.90.03)", category + "LIKE '3.1.90.03%'"},
        {"retirement by prefix (3.1.90.91.09)", category + "= '3.1.90.91.09'"},
        {"retirement by exact code", category + "= '3.1.90.91.15'"},
        {"retirement among intra-budget categories", category + "= '3.1.91.92.06'"},
        {"retirement outside every list", category + "= '3.1.91.92.99'"},
        {"pensions by exact code", category + "= '3.1.90.91.47'"},
        {"pensions among intra-budget categories", category + "= '3.1.91.91.10'"},
        {"indemnities (3.1.90.94.03)", category + "= '3.1.90.94.03'"},
    };
    for (const auto &[what, where] : cases)
        EXPECT_GT(count(*attachment, ownHealth + where), 0) << what;
    // Here the source or the earmark varies, giving expenses outside the pair of 01 and 310.
    expectPresent({
        {"source 03", "P.FONGRUPO = '03' AND D.FUNCAO = '10' AND P.BALCO LIKE '62213%'"},
        {"own source in earmark 311", "P.FONGRUPO = '01' AND P.VINGRUPO = '311' AND P.BALCO LIKE '62213%'"},
        {"own source in earmark 351", "P.FONGRUPO = '01' AND P.VINGRUPO = '351' AND P.BALCO LIKE '62213%'"},
        {"own source in earmark 000", "P.FONGRUPO = '01' AND P.VINGRUPO = '000' AND D.FUNCAO = '10'"},
        {"source 02 in health", "P.FONGRUPO = '02' AND D.FUNCAO = '10' AND P.BALCO LIKE '62213%'"},
    });
}

TEST_F(DemoYear, RevenueNamesMatchOnlyAfterTheCodeRebuild)
{
    // Appends four zeros to a journal code and looks that number up in RECTAB. MAX yields one row
    // even without a match, and its null reads back as an empty string.
    const auto name = [](const char *code) {
        return scalar(*attachment, QStringLiteral("SELECT MAX(R.NOMRE) FROM RECTAB R WHERE R.CODRENUMERO = '%1' || '0000'")
                                       .arg(QLatin1String(code)))
            .toString();
    };
    EXPECT_EQ(name("171806"), QString());
    EXPECT_EQ(name("171803"), QStringLiteral("Remuneração de Depósitos Bancários")); // left over from an older version
    {
        // The rebuild drops the dots by position: 1118.01.11.00 becomes 1118011100, ten digits. A
        // six-digit code plus 0000 also has ten, so 171806 can match. The commit is needed because
        // name() reads in another transaction; it also changes the shared database, so the checks
        // of the old names have to come first.
        fb::Transaction transaction(*attachment);
        fb::execute(transaction, "UPDATE RECTAB SET RECTAB.CODRENUMERO = CAST(SUBSTRING(RECTAB.CODRE FROM 1 FOR 4)||  "
                                 "SUBSTRING(RECTAB.CODRE FROM 6 FOR 2)||  SUBSTRING(RECTAB.CODRE FROM 9 FOR 2)||  "
                                 "SUBSTRING(RECTAB.CODRE FROM 12 FOR 2) AS VARCHAR(13))");
        transaction.commit();
    }
    EXPECT_EQ(name("171806"), QStringLiteral("Transferência do ICMS – Desoneração – LC 87/96"));
    // 171803 now gets its own name, and the one it showed before belongs to 132101.
    EXPECT_EQ(name("171803"), QStringLiteral("Transferências de Recursos do SUS – União"));
    EXPECT_EQ(name("132101"), QStringLiteral("Remuneração de Depósitos Bancários"));
    // Eight-digit journal codes never meet a name, though RECTAB lists them.
    EXPECT_GT(count(*attachment, "P.CODRE = '11180111'"), 0);
    // With 0000 appended this code has twelve digits, against ten in the rebuilt column.
    EXPECT_EQ(name("11180111"), QString());
    EXPECT_EQ(scalar(*attachment, "SELECT NOMRE FROM RECTAB WHERE CODRE = '1118.01.11.00'").toString(),
              QStringLiteral("IPTU – Principal"));
}

TEST_F(DemoYear, ClientRecordKeepsItsAccentsInWin1252)
{
    fb::Transaction transaction(*attachment);
    // The casts to OCTETS return the stored bytes without conversion, so the test sees the
    // encoding in the table and not only text that reads back correctly.
    const fb::ResultSet client = fb::query(transaction, "SELECT CLNT1, ENDERE, CGC, MEXER, "
                                                        "CAST(CLNT1 AS VARCHAR(80) CHARACTER SET OCTETS), "
                                                        "CAST(ENDERE AS VARCHAR(200) CHARACTER SET OCTETS) FROM CADCLI");
    ASSERT_EQ(client.rows.size(), 1u);
    const fb::Row &row = client.rows.front();
    EXPECT_EQ(row[0].toString(), QStringLiteral("Prefeitura Municipal de São José do Ribeirão"));
    EXPECT_EQ(row[1].toString(), demo::ClientRecord::address);
    EXPECT_EQ(row[2].toString(), QStringLiteral("12.345.678/0001-90"));
    EXPECT_EQ(row[3].toString(), QStringLiteral("2020"));
    // One byte per letter as WIN1252 has it: ã is E3, the dash 96.
    EXPECT_TRUE(row[4].toByteArray().contains("S\xe3o Jos\xe9"));
    // The blank after each 96 ends the hex escape; a digit or a letter from a to f there would be
    // read as part of it.
    EXPECT_TRUE(row[5].toByteArray().contains(" \x96 Centro \x96 "));
}

TEST_F(DemoYear, LogoIsAPictureMarkedToBeShown)
{
    fb::Transaction transaction(*attachment);
    const fb::ResultSet logo = fb::query(transaction, "SELECT LOGO, MOSTRA FROM LOGO");
    ASSERT_EQ(logo.rows.size(), 1u);
    QImage picture;
    // The format is recognized from the bytes themselves. ASSERT stops here on failure, since the
    // pixel checks need a loaded picture.
    ASSERT_TRUE(picture.loadFromData(logo.rows.front()[0].toByteArray()));
    EXPECT_EQ(picture.size(), QSize(96, 96));
    EXPECT_NE(picture.pixelColor(48, 60), picture.pixelColor(2, 2)); // something is drawn on the white
    EXPECT_EQ(logo.rows.front()[1].toString(), QStringLiteral("S"));
}

TEST_F(DemoYear, ConfigurationFilePointsAtTheDatabase)
{
    // The folder is later joined to ARQ and the year with no separator, so it must end in a slash.
    EXPECT_TRUE(result->paths.pasta.startsWith(QLatin1Char('/')));
    EXPECT_TRUE(result->paths.pasta.endsWith(QLatin1Char('/')));
    QSettings ini(result->paths.configFile, QSettings::IniFormat);
    EXPECT_EQ(ini.value("TELV/ano").toString(), QStringLiteral("2020"));
    EXPECT_EQ(ini.value("TELV/Caminho_Base_Dados").toString(), result->paths.pasta);
    // value() gives an empty string for a missing key too, so only contains() shows that the empty
    // DLL and Servidor entries were written.
    EXPECT_TRUE(ini.contains("TELV/DLL"));
    EXPECT_EQ(ini.value("TELV/DLL").toString(), QString());
    EXPECT_TRUE(ini.contains("TELV/Servidor"));
    EXPECT_EQ(ini.value("TELV/Servidor").toString(), QString());
    EXPECT_EQ(ini.value("MERIVON/QUADRO2").toString(), QStringLiteral("O"));
    // The path the module derives from the file: Caminho_Base_Dados, ARQ and the year, TELV<ano>.FDB.
    const QString derived = ini.value("TELV/Caminho_Base_Dados").toString() + "ARQ" + ini.value("TELV/ano").toString() +
                            "/TELV" + ini.value("TELV/ano").toString() + ".FDB";
    // For 2020 this is the folder followed by ARQ2020/TELV2020.FDB.
    EXPECT_EQ(derived, result->paths.databaseFile);
    EXPECT_TRUE(QFileInfo::exists(derived));
}

} // namespace
