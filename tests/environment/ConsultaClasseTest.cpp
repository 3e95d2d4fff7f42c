#include "ConsultaClasse.h"
#include "FbError.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Statements run side by side on a second connection must come back in the order given, each
// with its own rows, and a failure must not be lost on the other side.
class ConsultasVarias : public ::testing::Test
{
protected:
    TempDatabase db;
    ConsultaClasse consulta{db.attachment()};
    std::atomic<int> segundasAbertas{0};

    void comSegundaConexao()
    {
        consulta.setSegundaConexao([this] {
            ++segundasAbertas;
            return std::make_unique<fb::Attachment>(db.attachment().client(), db.settings());
        });
    }

    // Each statement counts to a different number, slowly enough that both sides take some.
    static QStringList contagens(int quantas)
    {
        QStringList sqls;
        for (int i = 0; i < quantas; ++i)
            sqls << QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL "
                                   "SELECT I + 1 FROM N WHERE I < %1) SELECT COUNT(*), %2 FROM N")
                        .arg(1000 + i)
                        .arg(i);
        return sqls;
    }

    static void confereContagens(const std::vector<fb::ResultSet> &resultados, int quantas)
    {
        ASSERT_EQ(resultados.size(), size_t(quantas));
        for (int i = 0; i < quantas; ++i) {
            ASSERT_EQ(resultados[size_t(i)].rows.size(), 1u);
            EXPECT_EQ(resultados[size_t(i)].rows.front()[0].toInt(), 1000 + i);
            EXPECT_EQ(resultados[size_t(i)].rows.front()[1].toInt(), i);
        }
    }
};

TEST_F(ConsultasVarias, ResultsComeBackInTheOrderGiven)
{
    confereContagens(consulta.abreVarias(contagens(12)), 12); // one connection
    comSegundaConexao();
    confereContagens(consulta.abreVarias(contagens(12)), 12);
    EXPECT_EQ(segundasAbertas, 1);
    EXPECT_TRUE(consulta.abreVarias({}).empty());
}

TEST_F(ConsultasVarias, AFailureIsThrownWhicheverSideRanIt)
{
    comSegundaConexao();
    for (int falha : {0, 5, 11}) {
        QStringList sqls = contagens(12);
        sqls[falha] = QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE");
        EXPECT_THROW(consulta.abreVarias(sqls), fb::Error) << falha;
    }
    // the connection is still usable afterwards
    confereContagens(consulta.abreVarias(contagens(3)), 3);
}

TEST_F(ConsultasVarias, WithoutASecondConnectionAllRunOnTheMainOne)
{
    consulta.setSegundaConexao([]() -> std::unique_ptr<fb::Attachment> {
        throw fb::Error(QStringLiteral("limite de conexões"));
    });
    confereContagens(consulta.abreVarias(contagens(6)), 6);
}

TEST_F(ConsultasVarias, EveryStatementIsRecordedInOrder)
{
    comSegundaConexao();
    QStringList registro;
    consulta.registraInstrucoes(&registro);
    consulta.abreVarias(contagens(4));
    EXPECT_EQ(registro, contagens(4));
}

} // namespace
