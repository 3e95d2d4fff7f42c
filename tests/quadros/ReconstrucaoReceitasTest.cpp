/*
 * Runs AtualizaCodigosReceita against a real test database and checks both what it writes to
 * RECTAB.CODRENUMERO and how it behaves while another attachment holds the rows. The concurrent
 * tests open a second attachment to the same database and leave its transaction unfinished, so the
 * lock waits are genuine. A QStringList handed to registraInstrucoes records the statements, which
 * turns "ran again" or "gave up" into a number to compare. The last test needs no database: it
 * checks how a text setting becomes a wait in seconds.
 */
#include "EsperaBloqueio.h"
#include "EtapasExecucao.h"
#include "FbClient.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "QuadroFixture.h"

#include <QThread>
#include <map>
#include <atomic>
#include <future>

namespace {

// Matched as a substring of the recorded statements, so the count below covers executions of the
// rebuild's own UPDATE and ignores other statements.
const char *const kAtualizaCodigos = "UPDATE RECTAB SET RECTAB.CODRENUMERO";

// A run's rebuild meets another user's uncommitted rebuild of RECTAB: it waits on the rows, and
// what happens next depends on how the other transaction ends.
class ReconstrucaoConcorrente : public QuadroFixture
{
protected:
    void SetUp() override
    {
        // One row starts with a wrong code and the other with a null one, so both differ from
        // their rebuilt values.
        db.run("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1113.03.11.00', 'IPTU', 'velho');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.06.01.00', 'SUS')");
    }

    QStringList codigos()
    {
        // A new transaction for each call sees what is committed at that moment. ORDER BY CODRE
        // fixes the positions: 1113... comes first, then 1718...
        fb::Transaction tr(db.attachment(), fb::Transaction::Access::ReadOnly);
        QStringList lista;
        for (const fb::Row &r : fb::query(tr, "SELECT CODRENUMERO FROM RECTAB ORDER BY CODRE").rows)
            lista << r.front().toString();
        return lista;
    }
};

TEST_F(ReconstrucaoConcorrente, WaitsForTheOtherWriterAndRunsAgainWhenItCommitted)
{
    struct Caso
    {
        const char *nome;
        bool outroConfirma;
        int execucoes; // a commit of the other writer costs one conflict and one more run
    };
    const Caso casos[] = {{"other run commits", true, 2}, {"other run rolls back", false, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db.run("UPDATE RECTAB SET CODRENUMERO = 'velho'"); // every row left to rebuild
        fb::Attachment outroUsuario(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
        fb::Transaction outro(outroUsuario);
        // Left uncommitted, this holds both rows until the commit or rollback further down.
        fb::execute(outro, "UPDATE RECTAB SET CODRENUMERO = 'outro'");

        fb::Attachment conexao(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
        ConsultaClasse qrAtualiza(conexao);
        QStringList registro;
        qrAtualiza.registraInstrucoes(&registro);
        // Written by the worker and read by the test thread while both run, hence atomic.
        std::atomic<bool> terminou = false;
        // launch::async forces a thread of its own. A deferred task would start at get(), after
        // the other transaction had ended, and would never meet the lock.
        auto rodada = std::async(std::launch::async, [&] {
            AtualizaCodigosReceita(qrAtualiza);
            terminou = true;
        });
        // Gives the worker time to reach the held rows. The check after it is an EXPECT: leaving
        // the test here would make the future's destructor block on a worker still waiting for
        // outro.
        QThread::msleep(400);
        EXPECT_FALSE(terminou) << "the rebuild must wait on the rows the other run holds";
        if (c.outroConfirma)
            outro.commit();
        else
            outro.rollback();
        // get() joins the worker before registro is read, and rethrows whatever the rebuild threw.
        ASSERT_NO_THROW(rodada.get());
        EXPECT_EQ(registro.filter(kAtualizaCodigos).size(), c.execucoes);
        // After a commit the rows hold 'outro', after a rollback 'velho'. Both differ from the
        // rebuilt code, so both cases must end with the same two values.
        EXPECT_EQ(codigos(), (QStringList{"1113031100", "1718060100"}));
    }
}

TEST_F(ReconstrucaoConcorrente, OtherFailuresAreNotRetried)
{
    // Makes the UPDATE fail for a reason that has nothing to do with locks.
    db.run("DROP TABLE RECTAB");
    QStringList registro;
    consulta.registraInstrucoes(&registro);
    try {
        AtualizaCodigosReceita(consulta);
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.isConcurrencyConflict()) << e.what();
    }
    // One recorded statement: the error was passed on without a second attempt.
    EXPECT_EQ(registro.size(), 1);
}

// What the rebuild writes, row by row, NULLs included; rows already right are left alone.
TEST(ReconstrucaoCodigos, WritesTheRebuiltCodeWhereItDiffers)
{
    TempDatabase db(TempDatabase::Conteudo::TabelasDaSuite);
    // The name of each row tells its starting state. 1718.06.01.00 becomes 1718060100, yet the
    // short 4.2 keeps its point, so the rebuild is not a plain removal of points.
    db.run("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1113.03.11.00', 'certo', '1113031100');"
           "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1718.06.01.00', 'errado', '1718');"
           "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1722.01.02.00', 'nulo');"
           "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('41', 'curto', '41');"
           "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('4.2', 'curto errado', '')");
    ConsultaClasse consulta(db.attachment());
    AtualizaCodigosReceita(consulta, 1);
    fb::Transaction tr(db.attachment(), fb::Transaction::Access::ReadOnly);
    const fb::ResultSet rs = fb::query(tr, "SELECT NOMRE, CODRENUMERO FROM RECTAB");
    // Keyed by name because the query sets no order. A missing name would yield an invalid
    // QVariant, whose text is empty and fails the comparisons below.
    std::map<QString, QVariant> codigos;
    for (const fb::Row &r : rs.rows)
        codigos[r[0].toString()] = r[1];
    EXPECT_EQ(codigos["certo"].toString(), "1113031100");
    EXPECT_EQ(codigos["errado"].toString(), "1718060100");
    EXPECT_EQ(codigos["nulo"].toString(), "1722010200");
    EXPECT_EQ(codigos["curto"].toString(), "41");
    EXPECT_EQ(codigos["curto errado"].toString(), "4.2");
}

// Another program keeps its transaction open over RECTAB rows.
class ReceitasEmUso : public ReconstrucaoConcorrente
{
protected:
    ReceitasEmUso()
        : outroPrograma(fb::Client::load(fb::Client::defaultLibraryName()), db.settings()), outro(outroPrograma)
    {
    }

    // Declared before outro, which is built on it; members are destroyed in reverse, so the
    // transaction goes first. Both exist before SetUp inserts the rows.
    fb::Attachment outroPrograma;
    fb::Transaction outro;
};

TEST_F(ReceitasEmUso, ARebuildThatChangesNothingWaitsForNobody)
{
    // Puts the codes right before outro takes the rows, so the next rebuild has nothing to change.
    AtualizaCodigosReceita(consulta, 1);
    fb::execute(outro, "UPDATE RECTAB SET NOMRE = 'IPTU alterado'");
    QStringList registro;
    consulta.registraInstrucoes(&registro);
    // Every row is held by the other program, none differs: nothing is written, nothing waits.
    EXPECT_NO_THROW(AtualizaCodigosReceita(consulta, 1));
    EXPECT_EQ(registro.size(), 1);
    EXPECT_EQ(codigos(), (QStringList{"1113031100", "1718060100"}));
}

TEST_F(ReceitasEmUso, ARowThatMustChangeAndStaysLockedEndsTheRunWithAMessage)
{
    fb::execute(outro, "UPDATE RECTAB SET NOMRE = 'IPTU alterado' WHERE CODRE = '1113.03.11.00'");
    QStringList registro;
    consulta.registraInstrucoes(&registro);
    try {
        AtualizaCodigosReceita(consulta, 1);
        FAIL() << "expected ErroReceitasBloqueadas";
    } catch (const ErroReceitasBloqueadas &e) {
        EXPECT_STREQ(e.what(), "Outro programa está alterando a tabela de receitas (RECTAB) e não a liberou. "
                               "Aguarde que ele termine e tente novamente.");
    }
    // Waits of one second while another fits in five seconds, then the message.
    EXPECT_GE(registro.size(), 2);
    // Two statements at least prove a retry; five waits of one second use up the five seconds, so
    // a sixth would not fit.
    EXPECT_LE(registro.size(), 5);
    // The other program's change is untouched and it can still commit.
    EXPECT_NO_THROW(outro.commit());
    // The commit changed NOMRE alone, so both codes are still to be rebuilt. The same consulta
    // must work again after its failure.
    AtualizaCodigosReceita(consulta, 1);
    EXPECT_EQ(codigos(), (QStringList{"1113031100", "1718060100"}));
}

TEST(EsperaBloqueio, SettingFromOneToFiveSecondsElseFive)
{
    // " 3 " is trimmed to 3. 0 and 6 lie just outside the range, and "2,5" is no whole number, so
    // these give 5.
    const std::pair<const char *, int> casos[] = {{"", 5}, {"1", 1}, {" 3 ", 3}, {"5", 5},
                                                  {"0", 5}, {"6", 5}, {"-2", 5}, {"2,5", 5}, {"x", 5}};
    for (const auto &[texto, segundos] : casos)
        EXPECT_EQ(EsperaBloqueioDeTexto(texto), segundos) << texto;
}

} // namespace
