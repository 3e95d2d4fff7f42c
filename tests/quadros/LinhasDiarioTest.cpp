/*
 * Checks that journal lines read from the database arrive in a MemTable with their types, nulls,
 * exact cents and full text intact. The fixture fills a temporary database with three contrasting
 * lines, and the tests read them back through a Selecao, which carries the source, condition,
 * extra expressions and order. Carrega works from an attachment and replaces what the table held,
 * while Acrescenta adds rows inside a transaction the caller owns. DefineColunas has to run before
 * Acrescenta, and before Carrega when the selection has extras.
 */
#include "DinheiroTeste.h"
#include "LinhasDiario.h"

#include "CriticasDiario.h"
#include "Diario.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so a test may delete lines or alter column
// types without affecting the others.
class LinhasDoDiario : public ::testing::Test
{
protected:
    // The lines go in out of date order: 31 March, no date, 2 January. A default read returns them
    // as undated, January, March, so rows 0, 1 and 2 of the tests are vazia, acentuada and
    // completa.
    LinhasDoDiario()
    {
        Lancamento completa;
        completa.balco = "621200000";
        completa.codre = "11180231";
        completa.data = QDate(2020, 3, 31);
        completa.hora = QTime(14, 5, 9);
        completa.ie = 7;
        completa.debit = "0.10";
        completa.credi = "123456789012.34"; // beyond a double's exact cents if read as one
        completa.fongrupo = "02";
        completa.vingrupo = "310";
        completa.vincodigo = "001";
        completa.cdfuncao = "10";
        completa.cdsubfuncao = "301";
        completa.cdcatec = "3.3.90.30.00";
        completa.fichaDes = 12;
        completa.pkemp = 345;

        Lancamento vazia; // every optional column null
        vazia.semData = true;
        vazia.ie = QVariant();

        Lancamento acentuada;
        acentuada.balco = "521100000";
        acentuada.codre = "Ação€"; // WIN1252 bytes beyond Latin-1
        acentuada.data = QDate(2020, 1, 2);
        acentuada.debit = "-5.05";
        insereLancamentos(db, {completa, vazia, acentuada});
    }

    // The table starts without columns, which is enough for the journal's own; a selection with
    // extras cannot go through here, because its columns must be defined first.
    mem::MemTable carrega(const LinhasDiario::Selecao &selecao)
    {
        mem::MemTable t;
        LinhasDiario::Carrega(db.attachment(), selecao, t);
        return t;
    }

    // Initialized before the constructor's body runs, which is why that body can already insert
    // into it.
    TempDatabase db{TempDatabase::Conteudo::TabelasDaSuite};
};

} // namespace

TEST_F(LinhasDoDiario, ColumnsAreTheJournalsInTheirOrderAndTypes)
{
    const QStringList nomes = {"BALCO", "CODRE", "DATAE", "IE", "DEBIT", "CREDI", "FONGRUPO", "VINGRUPO",
                               "VINCODIGO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "FICHA_DES", "PKEMP"};
    const auto &colunas = LinhasDiario::Colunas();
    // Stops the test on a different count, since the loop below indexes colunas by position in
    // nomes.
    ASSERT_EQ(int(colunas.size()), nomes.size());
    for (int c = 0; c < nomes.size(); ++c)
        EXPECT_EQ(colunas[size_t(c)].name, nomes[c]);
    using mem::ColumnType;
    EXPECT_EQ(colunas[LinhasDiario::IE].type, ColumnType::Integer);
    EXPECT_EQ(colunas[LinhasDiario::DEBIT].type, ColumnType::Money);
    EXPECT_EQ(colunas[LinhasDiario::CREDI].type, ColumnType::Money);
    EXPECT_EQ(colunas[LinhasDiario::PKEMP].type, ColumnType::Integer);
    // No text is cut, whatever width a database declares.
    for (const mem::ColumnDef &c : colunas)
        EXPECT_EQ(c.size, 0) << c.name.toStdString();
    EXPECT_EQ(LinhasDiario::Titulo(LinhasDiario::DEBIT), QString("Débito"));
}

TEST_F(LinhasDoDiario, ReadsEveryLineTypedInDateOrderWithNullsKept)
{
    const mem::MemTable t = carrega({});
    ASSERT_EQ(t.rowCount(), 3);
    // Null dates first, then by date.
    for (int c = 0; c < LinhasDiario::kColunas; ++c)
        EXPECT_TRUE(t.value(0, c).isNull()) << "coluna " << c;
    // Money is compared through the _r literals rather than as doubles, and the date as ISO text
    // down to the second.
    const QVariantList completa = {"621200000", "11180231", "2020-03-31T14:05:09", qint64(7), QVariant::fromValue(0.10_r),
                                   QVariant::fromValue(123456789012.34_r), "02", "310", "001", "10", "301", "3.3.90.30.00",
                                   qint64(12), qint64(345)};
    for (int c = 0; c < LinhasDiario::kColunas; ++c)
        EXPECT_EQ(t.value(2, c), completa[c]) << "coluna " << c;
    EXPECT_EQ(t.value(1, LinhasDiario::CODRE), QString("Ação€"));
    // This line was given no hour, so it reads back as midnight.
    EXPECT_EQ(t.value(1, LinhasDiario::DATAE), QString("2020-01-02T00:00:00"));
    EXPECT_EQ(t.value(1, LinhasDiario::DEBIT), QVariant::fromValue(-5.05_r));
    EXPECT_TRUE(t.value(1, LinhasDiario::CREDI).isNull());
}

TEST_F(LinhasDoDiario, ConditionJoinsExtrasAndOrderAreTheCallers)
{
    // The join appends '0000' to the journal's code: '11180231' becomes '111802310000' and finds
    // this name. The accented code finds none, and the LEFT JOIN keeps its line with a null NOME.
    db.run("INSERT INTO RECTAB VALUES ('1118.02.31', 'Receita X', '111802310000')");
    mem::MemTable t;
    // Extra columns follow the journal's own, in the order of s.extras: the first expression fills
    // NOME, the second VALOR.
    LinhasDiario::DefineColunas(t, {{"NOME", mem::ColumnType::Text, 60}, {"VALOR", mem::ColumnType::Money}});
    LinhasDiario::Selecao s;
    s.origem = "CONDIA_TCE P LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000')";
    // Leaves out the line whose columns are null, hence two rows instead of three.
    s.condicao = "P.BALCO IS NOT NULL";
    s.extras = {"R.NOMRE", "CAST(COALESCE(P.CREDI,0)-COALESCE(P.DEBIT,0) AS NUMERIC(15,2))"};
    // Descending account puts 621200000 before 521100000, the reverse of the default date order,
    // so the caller's order is seen to replace it.
    s.ordem = "P.BALCO DESC";
    LinhasDiario::Carrega(db.attachment(), s, t);
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.value(0, LinhasDiario::BALCO), QString("621200000"));
    EXPECT_EQ(t.value(0, "NOME"), QString("Receita X"));
    // 123456789012.34 less 0.10; in the other line the null credit counts as 0, and 0 less -5.05
    // gives 5.05.
    EXPECT_EQ(t.value(0, "VALOR"), QVariant::fromValue(123456789012.24_r));
    EXPECT_EQ(t.value(1, LinhasDiario::BALCO), QString("521100000"));
    EXPECT_TRUE(t.value(1, "NOME").isNull());
    EXPECT_EQ(t.value(1, "VALOR"), QVariant::fromValue(5.05_r));
}

TEST_F(LinhasDoDiario, AppendsWithinTheCallersTransaction)
{
    mem::MemTable t;
    LinhasDiario::DefineColunas(t);
    fb::Transaction tr(db.attachment(), fb::Transaction::Access::ReadOnly);
    // Returns the number of rows added by this call, not the table's total. The line with a null
    // debit meets neither this condition nor the next, so two of the three lines are read.
    EXPECT_EQ(LinhasDiario::Acrescenta(tr, {QStringLiteral("CONDIA_TCE P"), "P.DEBIT < 0"}, t), 1);
    EXPECT_EQ(LinhasDiario::Acrescenta(tr, {QStringLiteral("CONDIA_TCE P"), "P.DEBIT >= 0"}, t), 1);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.value(0, LinhasDiario::DEBIT), QVariant::fromValue(-5.05_r));
    EXPECT_EQ(t.value(1, LinhasDiario::DEBIT), QVariant::fromValue(0.10_r));
}

TEST_F(LinhasDoDiario, FailuresLeaveTheTableEmpty)
{
    mem::MemTable t;
    LinhasDiario::Carrega(db.attachment(), {}, t);
    // The table must hold rows before the failing read, or finding it empty afterwards would prove
    // nothing.
    ASSERT_EQ(t.rowCount(), 3);
    LinhasDiario::Selecao ruim;
    ruim.condicao = "P.NAO_EXISTE = 1";
    EXPECT_THROW(LinhasDiario::Carrega(db.attachment(), ruim, t), fb::Error);
    EXPECT_EQ(t.rowCount(), 0);

    // Extras the table has no columns for are refused before anything runs.
    LinhasDiario::Selecao comExtra;
    comExtra.extras = {"P.ID"};
    EXPECT_THROW(LinhasDiario::Carrega(db.attachment(), comExtra, t), mem::Error);
    EXPECT_EQ(t.rowCount(), 0);
}

TEST_F(LinhasDoDiario, ReadsInATransactionThatRefusesWrites)
{
    {
        // The procedure is committed first so that the separate transaction opened by Carrega can
        // see it. SUSPEND makes it selectable, so merely reading from it attempts an INSERT.
        fb::Transaction tr(db.attachment());
        fb::execute(tr, "CREATE PROCEDURE ESCREVE RETURNS (X INTEGER) AS BEGIN "
                        "INSERT INTO FONGRUPO VALUES ('99', 'escrito'); X = 1; SUSPEND; END");
        tr.commit();
    }
    LinhasDiario::Selecao s;
    s.origem = "CONDIA_TCE P CROSS JOIN ESCREVE X";
    mem::MemTable t;
    EXPECT_THROW(LinhasDiario::Carrega(db.attachment(), s, t), fb::Error);
    // A new transaction confirms that the attempted row was not left behind.
    fb::Transaction tr(db.attachment());
    EXPECT_TRUE(fb::query(tr, "SELECT * FROM FONGRUPO").rows.empty());
}

// Real databases declare the journal's texts wider than the demo does: a listed line shows what is
// stored, never a text cut to an assumed width (a function '010' listed as '01' is another line).
TEST_F(LinhasDoDiario, TextsWiderThanTheDemosAreListedAsStored)
{
    // Removes the fixture's lines so that the one inserted below is row 0 of both listings.
    db.run("DELETE FROM CONDIA_TCE");
    db.run("ALTER TABLE CONDIA_TCE ALTER CDFUNCAO TYPE VARCHAR(5)");
    db.run("ALTER TABLE CONDIA_TCE ALTER CDCATEC TYPE VARCHAR(30)");
    db.run("ALTER TABLE CONDIA_TCE ALTER CODRE TYPE VARCHAR(40)");
    Lancamento larga;
    larga.balco = "622130100";
    larga.codre = "1112.50.01.00.00.00.00.0 "; // a trailing blank, kept
    larga.data = QDate(2020, 5, 4);
    larga.debit = "1.00";
    larga.cdfuncao = "010";
    larga.cdcatec = "3.3.90.39.99.99.01.7"; // twenty characters
    insereLancamentos(db, {larga});
    const mem::MemTable t = carrega({});
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.value(0, LinhasDiario::CDFUNCAO), QString("010"));
    EXPECT_EQ(t.value(0, LinhasDiario::CDCATEC), QString("3.3.90.39.99.99.01.7"));
    EXPECT_EQ(t.value(0, LinhasDiario::CODRE), QString("1112.50.01.00.00.00.00.0 "));

    // The diagnostics list the same line as stored (its code ends in a blank).
    mem::MemTable criticada;
    // The diagnostics' table is read with the same LinhasDiario column positions, so both listings
    // must keep the journal's columns in the same places.
    CriticasDiario::Lista(db.attachment(), "espacos_no_fim", {QDate(2020, 12, 31), 2020}, criticada);
    ASSERT_EQ(criticada.rowCount(), 1);
    EXPECT_EQ(criticada.value(0, LinhasDiario::CDFUNCAO), QString("010"));
    EXPECT_EQ(criticada.value(0, LinhasDiario::CODRE), QString("1112.50.01.00.00.00.00.0 "));
}
