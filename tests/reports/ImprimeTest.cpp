/*
 * Runs whole report modules against a temporary database and checks the documents they deliver,
 * the tables they fill and the messages they leave. A test inserts journal entries, builds a Tdm
 * and a module on it, then calls the fixture's imprime, which hands the finished document to
 * saida. Entries have to go in before the run, because the period is checked against the journal:
 * with an empty journal, or an end date past its last month, the run is refused.
 */
#include "BaseQuadros.h"
#include "EtapasExecucao.h"
#include "LeituraDocumento.h"
#include "PlanilhaLida.h"
#include "ModuloRelatorio.h"
#include "Tdm.h"
#include "TdmQuadro1.h"
#include "TdmQuadro2.h"
#include "TdmQuadro3.h"
#include "TdmQuadro5.h"
#include "VersaoPrograma.h"

#include <QTemporaryDir>

namespace {

const QString kPeriodo = QStringLiteral("Período: 01/01/2020  até  31/03/2020");

class Imprime : public BaseQuadros
{
protected:
    // Gives the period twice, as dd/MM/yyyy text and as dates, both built from the same values so
    // that they cannot disagree. The result is the module's own: false for a refused period, and
    // then saida receives nothing.
    bool imprime(TdmRelatorioQuadro &modulo, const QDate &fim, const QDate &inicio = QDate(2020, 1, 1))
    {
        return modulo.imprime(inicio.toString("dd/MM/yyyy"), fim.toString("dd/MM/yyyy"), inicio, fim, espera, saida);
    }

    SemTelaEspera espera;
    // Collects the documents of every run in a test, so checks after several runs pick one by
    // position or compare with a size taken before.
    DocumentosRecebidos saida;
};

TEST_F(Imprime, Quadro3WithoutHealthExpensesIsTheBlankNoDataPage)
{
    // A revenue entry alone puts a March date in the journal, so the period is accepted, yet it
    // gives the expense table no row.
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "10.00"}});
    Tdm principal;
    TdmQuadro3 modulo(principal);
    ASSERT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    ASSERT_EQ(saida.recebidos.size(), 1u);
    const rpt::Document &doc = saida.recebidos.front();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(textos(doc), QStringList({"Nenhum registro encontrado."}));
    EXPECT_EQ(modulo.cdsQ3().rowCount(), 0);
}

TEST_F(Imprime, Quadro5WithoutRevenuesPrintsItsValuesAndEmptyPercentageCells)
{
    insereDespesasExemplo(db);
    Tdm principal;
    TdmQuadro5 modulo(principal);
    ASSERT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    const rpt::Document &doc = saida.recebidos.back();
    ASSERT_EQ(doc.pages.size(), 1u);
    const rpt::Page &p = doc.pages.front();
    // Whole lines are compared, so a percentage printed as 0,00 would add a text to its line and
    // fail the check.
    const std::vector<QStringList> linhas = {
        {"Próprias", "0,00", "0,00"},
        {"Total", "0,00", "0,00"},
        {"DESP. TOTAL C/ REC. PRÓPRIOS", "1.234.067,89", "300,00", "200,00", "100,00"},
        {"(-) Despesas com Aposentadoras - (3190.01)", "0,00", "0,00", "0,00"},
        {"DESPESA LÍQUIDA DA SAÚDE", "300,00", "200,00", "100,00"},
    };
    for (const QStringList &l : linhas) {
        const rpt::TextItem *titulo = item(p, l.front());
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(linhaDe(p, *titulo), l);
    }
    // With no revenue to measure against, the percentage is null, not zero.
    EXPECT_TRUE(modulo.cdsQ5C().value(0, "EMPENHADO_PER").isNull());
    EXPECT_EQ(modulo.cdsQ5A().rowCount(), 3);
    EXPECT_EQ(modulo.cdsQ5B().rowCount(), 1);
}

TEST_F(Imprime, RunPrintsPeriodClientScaleAndVersionOverTheComputedTable)
{
    // The two entries net to 1234.50 - 150.00 = 1084.50. Both are credits, yet the deduction has
    // to print as a negative amount.
    insereLancamentos(db, {
        {"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "1234.50"},
        {"621390000", "11180231", QDate(2020, 3, 1), 1, "0.00", "150.00"}, // only a deduction
    });
    insereDespesasExemplo(db);
    struct Escala
    {
        int grUnidIndex;
        QString unidade;
        QStringList valores;
    };
    struct Caso
    {
        int quadro;
        QString anexo;
        QString rodape;
        QString tabela;
        int linhas;
        // Scales run in turn on the same module. At R$ 1000 the amounts are divided and rounded to
        // two decimals: 1234.50 prints as 1,23 and 1234067.89 as 1.234,07.
        std::vector<Escala> escalas;
    };
    const Caso casos[] = {
        {1,
         "Anexo I",
         "Receitas de Impostos - Base de Cálculo para Aplicação na Saúde -  (Layout de acordo com Quadro 1 - AUDESP)",
         "cdsQ1",
         11,
         {{0, "R$ 1", {"1.234,50", "-150,00", "1.084,50"}}, {1, "R$ 1000", {"1,23", "-0,15", "1,08"}}}},
        {3,
         "Anexo III",
         "Despesas com Saúde  -  (Layout de acordo com Quadro 3 - AUDESP)",
         "cdsQ3",
         1,
         {{0, "R$ 1", {"-500,00", "1.234.067,89", "300,00", "200,00", "100,00"}},
          {1, "R$ 1000", {"-0,50", "1.234,07", "0,30", "0,20", "0,10"}}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro);
        Tdm principal;
        const std::unique_ptr<TdmRelatorioQuadro> modulo = CriaModuloRelatorio(c.quadro, principal);
        ASSERT_NE(modulo, nullptr);
        // Called once for each module, outside the loop over scales, so the footer has to carry
        // the suffix exactly once in both printings.
        modulo->acrescentaVersao(kVersaoPlanilha);
        for (const Escala &e : c.escalas) {
            SCOPED_TRACE(e.unidade.toStdString());
            modulo->grUnidIndex = e.grUnidIndex;
            // saida is shared by all cases and scales and grows to four documents, so each new one
            // is counted from the size before its run.
            const size_t antes = saida.recebidos.size();
            ASSERT_TRUE(imprime(*modulo, QDate(2020, 3, 31)));
            ASSERT_EQ(saida.recebidos.size(), antes + 1);
            const rpt::Document &doc = saida.recebidos.back();
            ASSERT_EQ(doc.pages.size(), 1u);
            const QStringList t = textos(doc);
            // QStringList::contains matches whole texts: an amount or a name inside a longer text
            // does not count.
            for (const QString &esperado : QStringList{kPeriodo, "Prefeitura de Teste", "Rua A, 1", "12.345.678/0001-90",
                                                       "2020", c.anexo, e.unidade,
                                                       c.rodape + " - Zidirivu Dozuz Versão 2020"} +
                                               e.valores)
                EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString();
            // The number of rows does not depend on the scale; only the printed amounts do.
            EXPECT_EQ(modulo->tabela(c.tabela).rowCount(), c.linhas);
            EXPECT_TRUE(modulo->MsgErro().isEmpty());
        }
    }
}

TEST_F(Imprime, RefusedPeriodLeavesMessageFocusAndTheLastResultAndPresentsNothing)
{
    insereLancamentos(db, {{"621200000", "13210011", QDate(2020, 3, 10), 1, "0.00", "70.50", "02", "300", "001"}});
    Tdm principal;
    TdmQuadro2 modulo(principal);
    ASSERT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    ASSERT_EQ(modulo.cdsQ2().rowCount(), 1);

    EXPECT_FALSE(imprime(modulo, QDate(2020, 4, 30))); // the journal ends in March
    EXPECT_EQ(modulo.MsgErro(), MensagemPeriodoRecusado);
    EXPECT_EQ(modulo.ComponenteFocus(), "evDataFim");
    // Both counts are still those of the first run: the refusal came before anything was presented
    // and before the table was touched.
    EXPECT_EQ(saida.recebidos.size(), 1u);
    EXPECT_EQ(modulo.cdsQ2().rowCount(), 1);

    // The next accepted run clears the messages.
    EXPECT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    EXPECT_TRUE(modulo.MsgErro().isEmpty());
    EXPECT_TRUE(modulo.ComponenteFocus().isEmpty());
    EXPECT_EQ(saida.recebidos.size(), 2u);
}

TEST_F(Imprime, EmptyJournalRefusesEveryPeriod)
{
    // Nothing is inserted, so no period can fall inside the journal. A single revenue entry is
    // enough for acceptance, as the blank-page test for report 3 shows.
    Tdm principal;
    TdmQuadro1 modulo(principal);
    EXPECT_FALSE(imprime(modulo, QDate(2020, 1, 31)));
    EXPECT_EQ(modulo.MsgErro(), MensagemPeriodoRecusado);
    EXPECT_TRUE(saida.recebidos.empty());
}

TEST_F(Imprime, SecondRunWithAnotherPeriodKeepsNoRowOfTheFirst)
{
    // The run to 31 March takes both entries; the run to 31 January takes only the one of 20
    // January, code 17280311.
    insereLancamentos(db, {
        {"621200000", "17280311", QDate(2020, 1, 20), 1, "0.00", "100.00", "02", "300", "001"},
        {"621200000", "17280312", QDate(2020, 3, 10), 1, "0.00", "70.50", "05", "312", "000"},
    });
    Tdm principal;
    TdmQuadro2 modulo(principal);
    ASSERT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    ASSERT_TRUE(imprime(modulo, QDate(2020, 1, 31)));
    ASSERT_EQ(saida.recebidos.size(), 2u);

    const QStringList primeiro = textos(saida.recebidos[0]);
    EXPECT_TRUE(primeiro.contains("17280312"));
    EXPECT_TRUE(primeiro.contains(kPeriodo));
    const QStringList segundo = textos(saida.recebidos[1]);
    // The second document must hold its own row and period, with no code, amount or heading left
    // over from the first.
    EXPECT_TRUE(segundo.contains("17280311"));
    EXPECT_FALSE(segundo.contains("17280312"));
    EXPECT_FALSE(segundo.contains("70,50"));
    EXPECT_FALSE(segundo.contains(kPeriodo));
    EXPECT_TRUE(segundo.contains("Período: 01/01/2020  até  31/01/2020"));
    EXPECT_EQ(modulo.cdsQ2().rowCount(), 1);
}

TEST_F(Imprime, TheDocumentExportsTheTablesOfItsOwnRunAsASpreadsheet)
{
    insereDespesasExemplo(db);
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "4000.00"}});
    Tdm principal;
    TdmQuadro5 modulo(principal);
    ASSERT_TRUE(imprime(modulo, QDate(2020, 3, 31)));
    // The expected numbers are read now because the second run fills cdsQ5C again.
    std::vector<double> esperados;
    // Values are gathered row by row and, within a row, in the order of the fields listed, which
    // has to be the order of the sheet's cells. Null values are skipped, as they give no number.
    // centavos() counts hundredths: 300.00 is 30000 and returns to 300.0 over 100, while a
    // percentage of 7.50 is 750 and becomes the fraction 0.075 over 10000.
    for (int r = 0; r < modulo.cdsQ5C().rowCount(); ++r)
        for (const char *campo : {"DOTACAO", "DOTACAO_PER", "EMPENHADO", "EMPENHADO_PER", "LIQUIDADO", "LIQUIDADO_PER",
                                  "PAGO", "PAGO_PER"})
            if (const QVariant v = modulo.cdsQ5C().value(r, campo); !v.isNull())
                esperados.push_back(double(Dinheiro::deValor(v).centavos()) / (QByteArray(campo).endsWith("_PER") ? 10000.0 : 100.0));
    // A later run of the same module does not change what the first document exports.
    ASSERT_TRUE(imprime(modulo, QDate(2020, 2, 29)));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("q5.xlsx"));
    ASSERT_TRUE(saida.recebidos.front().exportSpreadsheet);
    saida.recebidos.front().exportSpreadsheet(arquivo);
    const std::vector<FolhaLida> folhas = LePlanilha(arquivo);
    ASSERT_EQ(folhas.size(), 3u);
    EXPECT_EQ(folhas[0].celula(0, 0)->valor.toString(), principal.cdsCliente().CLNT1);
    // The first document still shows the period ending in March, although the module has since run
    // to the end of February.
    EXPECT_EQ(folhas[0].celula(2, 0)->valor.toString(), kPeriodo);
    const std::vector<const CelulaLida *> numeros = folhas[2].numeros();
    ASSERT_EQ(numeros.size(), esperados.size());
    // Keeps the loop below from passing on next to nothing, as it could if the percentages were
    // all null.
    ASSERT_GT(esperados.size(), 10u);
    for (size_t i = 0; i < esperados.size(); ++i)
        EXPECT_DOUBLE_EQ(numeros[i]->valor.toDouble(), esperados[i]) << i;
}

} // namespace
