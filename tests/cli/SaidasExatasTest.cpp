#include "AnoDemo.h"
#include "AnoFiscalTeste.h"
#include "ExecucaoComando.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every number the command writes is an amount as the page means it: at most two decimals, with
// no binary residue such as 6627.039999999999.
TEST(SaidasExatas, TheDemoYearsOutputsHaveAtMostTwoDecimalsAtBothScales)
{
    QTemporaryDir pasta;
    const AnoDemo ano(pasta.path(), 20000);
    static const QRegularExpression residuo(QStringLiteral("-?\\d+\\.\\d{3,}"));
    static const QRegularExpression decimal(QStringLiteral("\\d\\.\\d"));
    int numerosComDecimais = 0;
    for (const char *quadro : {"1", "2", "3", "5"})
        for (const char *escala : {"1", "1000"})
            for (const char *formato : {"csv", "json"}) {
                const ExecucaoComando r = ExecucaoComando::de(
                    {quadro, "--fim", "30/06/2020", "--escala", escala, "--formato", formato, "--config", ano.pasta()});
                SCOPED_TRACE(std::string("quadro ") + quadro + " escala " + escala + " " + formato);
                ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
                const QRegularExpressionMatch m = residuo.match(r.saida);
                EXPECT_FALSE(m.hasMatch()) << m.captured().toStdString();
                numerosComDecimais += int(r.saida.count(decimal));
            }
    EXPECT_GT(numerosComDecimais, 100); // the year has amounts with cents to show
}

// A sum beyond what the engine's 64-bit integers hold ends with a Portuguese message, exit 4.
class SomaForaDoLimite : public ::testing::Test, public AnoFiscalTeste
{
};

TEST_F(SomaForaDoLimite, EndsWithAPortugueseMessage)
{
    db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura', '1', '2020')");
    // Real databases declare wider amounts than the demo's NUMERIC(14,2).
    db.run("ALTER TABLE CONDIA_TCE ALTER DEBIT TYPE NUMERIC(18,2)");
    db.run("ALTER TABLE CONDIA_TCE ALTER CREDI TYPE NUMERIC(18,2)");
    for (int id = 1; id <= 2; ++id)
        db.run(QStringLiteral("INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
                              "(%1, '621200000', '11130311', '2020-03-10', 1, 0, 90000000000000000.00)")
                   .arg(id));
    const ExecucaoComando r = ExecucaoComando::de({"1", "--fim", "31/03/2020", "--config", pasta()});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_TRUE(r.erros.startsWith("Um valor ultrapassa o limite")) << r.erros.toStdString();
    EXPECT_FALSE(r.erros.contains("overflow", Qt::CaseInsensitive)) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
}

} // namespace
