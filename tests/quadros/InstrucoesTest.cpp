#include "QuadroFixture.h"
#include "TEnsinoQ1.h"
#include "TEnsinoQ2.h"
#include "TEnsinoQ3.h"
#include "NomesReceita.h"
#include "TEnsinoQ5.h"

#include <QFile>

namespace {

// The statement texts are part of the contract with the database and with the people who compare
// them: the generators must issue exactly the committed references, in order.
QStringList referencia(const char *arquivo)
{
    QFile f(QStringLiteral(HS_INSTRUCOES_DIR "/") + QString::fromLatin1(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    linhas.removeAll(QString());
    return linhas;
}

class InstrucoesGeradas : public QuadroFixture
{
protected:
    void SetUp() override { consulta.registraInstrucoes(&registro); }
    void compara(const QStringList &esperadas)
    {
        ASSERT_EQ(registro.size(), esperadas.size());
        for (int i = 0; i < esperadas.size(); ++i)
            EXPECT_EQ(registro[i].toStdString(), esperadas[i].toStdString()) << "statement " << i;
    }
    QStringList registro;
};

TEST_F(InstrucoesGeradas, Quadro1IssuesTheReferenceStatements)
{
    ContextoExecucao contexto(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1, Instrucoes::Especificadas));
    mem::MemTable t;
    TEnsinoQ1::GeraQuadro(t, contexto);
    compara(QStringList{NomesReceita::Instrucao} + referencia("instrucoes_q1.txt"));
}

TEST_F(InstrucoesGeradas, Quadro2IssuesTheReferenceStatements)
{
    ContextoExecucao contexto(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1000, Instrucoes::Especificadas));
    mem::MemTable t;
    TEnsinoQ2::GeraQuadro(t, "C", contexto);
    compara(QStringList{NomesReceita::Instrucao} + referencia("instrucoes_q2.txt"));
}

TEST_F(InstrucoesGeradas, Quadro3IssuesTheReferenceStatements)
{
    ContextoExecucao contexto(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1, Instrucoes::Especificadas));
    mem::MemTable t;
    TEnsinoQ3::GeraQuadro(t, contexto);
    compara(referencia("instrucoes_q3.txt"));
}

// The summary reads no journal itself: Quadro 1 once for A and again for B, Quadro 3 for C; the
// revenue names are read once for the run.
TEST_F(InstrucoesGeradas, Quadro5IssuesThoseOfQuadros1And3)
{
    ContextoExecucao contexto(consulta, ParametrosExecucao::para(QDate(2020, 3, 31), 1, Instrucoes::Especificadas));
    mem::MemTable a, b, c;
    TEnsinoQ5::GeraQuadro(a, b, c, contexto);
    const QStringList q1 = referencia("instrucoes_q1.txt");
    compara(QStringList{NomesReceita::Instrucao} + q1 + q1 + referencia("instrucoes_q3.txt"));
}

// Unified, Quadro 1 is one statement (after the revenue names), all the blocks of Quadro 3 one
// (after asking whether the commitment's key is unique), and Quadro 5 issues Quadro 1's only once.
TEST_F(InstrucoesGeradas, UnifiedRunsIssueOneStatementPerShape)
{
    const auto parametros = ParametrosExecucao::para(QDate(2020, 3, 31), 1, Instrucoes::Unificadas);
    mem::MemTable q1, q3, a, b, c;
    ContextoExecucao execucaoQ1(consulta, parametros);
    TEnsinoQ1::GeraQuadro(q1, execucaoQ1);
    const QStringList doQuadro1 = registro;
    ASSERT_EQ(doQuadro1.size(), 2);
    EXPECT_EQ(doQuadro1.front(), NomesReceita::Instrucao);
    registro.clear();
    ContextoExecucao execucaoQ3(consulta, parametros);
    TEnsinoQ3::GeraQuadro(q3, execucaoQ3);
    const QStringList doQuadro3 = registro;
    ASSERT_EQ(doQuadro3.size(), 2);
    EXPECT_TRUE(doQuadro3.front().contains(QStringLiteral("RDB$INDICES")));
    registro.clear();
    ContextoExecucao execucaoQ5(consulta, parametros);
    TEnsinoQ5::GeraQuadro(a, b, c, execucaoQ5);
    compara(doQuadro1 + doQuadro3);
}

} // namespace
