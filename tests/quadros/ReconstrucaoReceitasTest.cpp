#include "EtapasExecucao.h"
#include "FbClient.h"
#include "FbError.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "QuadroFixture.h"

#include <QThread>
#include <atomic>
#include <future>

namespace {

const char *const kAtualizaCodigos = "UPDATE RECTAB SET RECTAB.CODRENUMERO";

// A run's rebuild meets another user's uncommitted rebuild of RECTAB: it waits on the rows, and
// what happens next depends on how the other transaction ends.
class ReconstrucaoConcorrente : public QuadroFixture
{
protected:
    void SetUp() override
    {
        db.run("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1113.03.11.00', 'IPTU', 'velho');"
               "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1718.06.01.00', 'SUS')");
    }

    QStringList codigos()
    {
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
        fb::Attachment outroUsuario(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
        fb::Transaction outro(outroUsuario);
        fb::execute(outro, "UPDATE RECTAB SET CODRENUMERO = 'outro'");

        fb::Attachment conexao(fb::Client::load(fb::Client::defaultLibraryName()), db.settings());
        ConsultaClasse qrAtualiza(conexao);
        QStringList registro;
        qrAtualiza.registraInstrucoes(&registro);
        std::atomic<bool> terminou = false;
        auto rodada = std::async(std::launch::async, [&] {
            AtualizaCodigosReceita(qrAtualiza);
            terminou = true;
        });
        QThread::msleep(400);
        EXPECT_FALSE(terminou) << "the rebuild must wait on the rows the other run holds";
        if (c.outroConfirma)
            outro.commit();
        else
            outro.rollback();
        ASSERT_NO_THROW(rodada.get());
        EXPECT_EQ(registro.filter(kAtualizaCodigos).size(), c.execucoes);
        EXPECT_EQ(codigos(), (QStringList{"1113031100", "1718060100"}));
    }
}

TEST_F(ReconstrucaoConcorrente, OtherFailuresAreNotRetried)
{
    db.run("DROP TABLE RECTAB");
    QStringList registro;
    consulta.registraInstrucoes(&registro);
    try {
        AtualizaCodigosReceita(consulta);
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_FALSE(e.isConcurrencyConflict()) << e.what();
    }
    EXPECT_EQ(registro.size(), 1);
}

} // namespace
