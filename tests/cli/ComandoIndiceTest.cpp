/*
 * Runs the "indice" command, which prints one row per accepted quarter with the health expense set
 * against a minimum share of the base. Its figures are checked in two ways: against fixed amounts,
 * and against the net expense row that Quadro 5 prints for the same end date over the same
 * database. Further tests cover the --ate limit, the percentage read from the INI file and the
 * refusal of bad arguments.
 */
#include "AnoFiscalTeste.h"
#include "DiarioIndice.h"
#include "ExecucaoComando.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The tests address cells by position in this list, so a change of order also means changing their
// indexes.
const QStringList kColunas = {"FIM",           "BASE",      "MINIMO",        "EMPENHADO", "EMPENHADO_PER",
                              "LIQUIDADO",     "LIQUIDADO_PER", "PAGO",      "PAGO_PER",  "FALTA_PAGO"};

// The year of insereDiarioIndice: the quarters ending in March and June are accepted.
class ComandoIndice : public ::testing::Test, public AnoFiscalTeste
{
protected:
    // Both commands under comparison read this one journal, so their figures can be expected to
    // agree.
    ComandoIndice() { insereDiarioIndice(db); }

    ExecucaoComando comando(QStringList argumentos)
    {
        argumentos << "--config" << pasta();
        return ExecucaoComando::de(argumentos);
    }
    // Success and column order are checked on each call. Pass erros to receive the warnings of a
    // run that still ended with 0.
    QJsonArray linhas(const QStringList &argumentos, QString *erros = nullptr)
    {
        const ExecucaoComando r = comando(QStringList{"indice", "--formato", "json"} + argumentos);
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        if (erros)
            *erros = r.erros;
        const QJsonObject t = QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject()["indice"].toObject();
        QStringList colunas;
        for (const QJsonValue &c : t["columns"].toArray())
            colunas << c.toString();
        EXPECT_EQ(colunas, kColunas);
        return t["rows"].toArray();
    }
    // The row "DESPESA LÍQUIDA DA SAÚDE" of Quadro 5 run for that end, as the command prints it.
    QJsonArray despesaLiquida(const QString &fim)
    {
        const ExecucaoComando r = comando({"5", "--fim", fim, "--formato", "json"});
        const QJsonArray c = QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject()["cdsQ5C"].toObject()["rows"].toArray();
        // The net expense is taken as the last row of cdsQ5C; the caller checks its title before
        // using the amounts.
        return c.last().toArray();
    }
};

TEST_F(ComandoIndice, OneRowPerAcceptedQuarterWithQuadro5sNetExpense)
{
    const QJsonArray r = linhas({});
    ASSERT_EQ(r.size(), 2);
    const struct
    {
        const char *fim;
        const char *data;
    } casos[] = {{"2020-03-31", "31/03/2020"}, {"2020-06-30", "30/06/2020"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonArray linha = r[i].toArray();
        EXPECT_EQ(linha[0].toString(), casos[i].fim);
        EXPECT_EQ(linha[1].toDouble(), 220000.48);
        EXPECT_EQ(linha[2].toDouble(), 33000.07); // 15% of 220000.48 = 33000.072
        const QJsonArray q5 = despesaLiquida(casos[i].data);
        ASSERT_EQ(q5[4].toString(), "DESPESA LÍQUIDA DA SAÚDE");
        // The six amounts start at column 3 here and at column 7 in Quadro 5, hence the two
        // offsets.
        for (int c = 0; c < 6; ++c) // EMPENHADO .. PAGO_PER, as Quadro 5 stores them
            EXPECT_EQ(linha[3 + c].toDouble(), q5[7 + c].toDouble()) << i << " " << c;
    }
    EXPECT_EQ(r[0].toArray()[7].toDouble(), 20000.99);
    EXPECT_EQ(r[0].toArray()[9].toDouble(), 12999.08); // 33000.07 - 20000.99
    EXPECT_EQ(r[1].toArray()[7].toDouble(), 35000.99);
    // The 35000.99 paid exceeds the minimum of 33000.07, so nothing is missing and the difference
    // is not shown as negative.
    EXPECT_EQ(r[1].toArray()[9].toDouble(), 0.0); // reached
}

TEST_F(ComandoIndice, AteStopsAtTheLastQuarterEndBeforeIt)
{
    // One day short of the end of June leaves that quarter out, so March is the last row. One day
    // short of March leaves no row, which still counts as success.
    const QJsonArray r = linhas({"--ate", "29/06/2020"});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].toArray()[0].toString(), "2020-03-31");
    EXPECT_EQ(linhas({"--ate", "30/03/2020"}).size(), 0);
}

TEST_F(ComandoIndice, TheMinimumComesFromTelvIniAndABadValueFallsBackToFifteen)
{
    const struct
    {
        const char *valor;
        double minimo;
        // A fallback is announced on the error output. 25% of 220000.48 is 55000.12, and 18,5% is
        // 40700.0888, rounded to 40700.09, so a decimal comma is read. 12, 100.5 and "abc" are
        // refused and give the 15% amount.
        bool aviso;
    } casos[] = {{"25", 55000.12, false}, {"18,5", 40700.09, false}, {"12", 33000.07, true},
                 {"abc", 33000.07, true}, {"100.5", 33000.07, true}};
    for (const auto &c : casos) {
        ini().writeString("MERIVON", "MINIMO_SAUDE", c.valor);
        QString erros;
        const QJsonArray r = linhas({"--ate", "31/03/2020"}, &erros);
        ASSERT_EQ(r.size(), 1) << c.valor;
        EXPECT_EQ(r[0].toArray()[2].toDouble(), c.minimo) << c.valor;
        EXPECT_EQ(erros.startsWith("Valor inválido em TELV.INI, seção MERIVON, chave MINIMO_SAUDE"), c.aviso)
            << c.valor << erros.toStdString();
    }
}

TEST_F(ComandoIndice, BadUsageExitsWithTwo)
{
    // A date in ISO order, an unknown format, an option without its value and a stray argument. No
    // --config is passed.
    for (const QStringList &args : {QStringList{"indice", "--ate", "2020-03-31"}, QStringList{"indice", "--formato", "xml"},
                                    QStringList{"indice", "--ate"}, QStringList{"indice", "x"}}) {
        const ExecucaoComando r = ExecucaoComando::de(args);
        EXPECT_EQ(r.codigo, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains("Uso: quadros indice"));
    }
}

} // namespace
