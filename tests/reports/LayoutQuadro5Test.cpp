/*
 * Lays out the Quadro 5 report from a small fixed set of tables and checks what is printed and
 * where, in mm with a tolerance of 0.01. The fixtures feed relatorioExemplo, which returns an
 * rpt::Document; item, itens and linhaDe then read its first page back. The document has to stay
 * in a local while its items are in use, because item and itens return pointers into its pages.
 * The expected strings repeat the fixture amounts as printed, so a change to a fixture needs the
 * same change in the expectations.
 */
#include "LeituraDocumento.h"
#include "TabelasExemplo.h"

#include <gtest/gtest.h>

namespace {

const QString kAposentadorias = QStringLiteral("(-) Despesas com Aposentadoras - (3190.01)");
const QString kPensoes = QStringLiteral("(-) Despesas com Pensões - (3190.03)");
const QString kTotalDespesas = QStringLiteral("DESP. TOTAL C/ REC. PRÓPRIOS");
const QString kLiquida = QStringLiteral("DESPESA LÍQUIDA DA SAÚDE");
const QString kCabecalhoDespesas = QStringLiteral("DESPESAS COM RECURSOS DA SAÚDE");

constexpr double kTopoGrupo = kMargem + 29.1; // the QUADRO group header opens the body

// The two columns add up to 1,000,000.01 and 250,000.50. The Total row must print these sums, and
// the shares in aplicacao rest on them: 104,300.00 / 1,000,000.01 gives 10.43 % and 40,000.00 /
// 250,000.50 gives 16.00 %.
std::vector<ReceitaQ5> receitas()
{
    return {{"Próprias", 600000.0, 150000.5},
            {"Transferências da União", 300000.0, 70000.0},
            {"Transferências do Estado", 100000.01, 30000.0}};
}

// The rows of cdsQ5C as the computation leaves them; `base` false: bases of 0, no percentages.
std::vector<AplicacaoQ5> aplicacao(bool base = true)
{
    // An invalid QVariant marks a share with no base to divide by; its cell must stay empty
    // instead of printing 0,00 %.
    const auto p = [base](double v) { return base ? QVariant(v) : QVariant(); };
    // The last row is the first less the two deductions: 40,000 - 3,480 - 2,124 = 34,396, and in
    // the last amount column 11,903 - 1,160 + 708 = 11,451, as a negative deduction adds. Nothing
    // here recomputes these figures, so they must be kept consistent by hand. The empty cells are
    // the appropriation and its share, which only the first row has.
    return {
        {"DESPESAS", kTotalDespesas, 104300.0, p(10.43), 40000.0, p(16.0), 23806.0, p(9.52), 11903.0, p(4.76)},
        {"DEDUÇÕES", kAposentadorias, {}, {}, 3480.0, p(1.39), 2320.0, p(0.93), 1160.0, p(0.46)},
        {"DEDUÇÕES", kPensoes, {}, {}, 2124.0, p(0.85), 1416.0, p(0.57), -708.0, p(-0.28)},
        {"DESPESA LÍQUIDA", kLiquida, {}, {}, 34396.0, p(13.76), 20070.0, p(8.03), 11451.0, p(4.58)},
    };
}

// The tables go in by address, in the order a, b, c, so `t` must live through the call. The
// temporary made in relatorioExemplo does: it lasts to the end of the full expression.
rpt::Document relatorio(const TabelasQ5 &t)
{
    return relatorioDe(5, {&t.a, &t.b, &t.c});
}

rpt::Document relatorioExemplo(bool base = true)
{
    // The two minimums are 15 % of the revenue totals, rounded to cents: 250,000.50 * 0.15 =
    // 37,500.075, given as 37,500.08.
    return relatorio(tabelasQ5(receitas(), 150000.0, 37500.08, aplicacao(base)));
}

TEST(LayoutQuadro5, OnePageUnderTheFrameOfAnexoV)
{
    const rpt::Document doc = relatorioExemplo();
    // The example has to fit one page: the other tests read pages.front() alone.
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList t = textos(doc);
    for (const char *esperado : {"Anexo V", "Aplicações dos Recursos Próprios em Saúde", "Página 1 de 1",
                                 "Aplicação dos Recursos Próprios em Saúde  -  (Layout de acordo com Quadro 5 - AUDESP)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
}

TEST(LayoutQuadro5, RevenueBlockShowsItsThreeRowsAndTheirTotal)
{
    const rpt::Document doc = relatorioExemplo();
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *grupo = item(p, "RECEITAS DE IMPOSTOS");
    ASSERT_NE(grupo, nullptr);
    EXPECT_NEAR(grupo->rect.top(), kTopoGrupo + 1.6, 0.01);
    EXPECT_EQ(grupo->align, rpt::Align::Center);
    EXPECT_EQ(grupo->font.pointSize, 9);
    // linhaDe collects texts over the whole page width, so an exact list also shows that the block
    // to the right has nothing at this height.
    EXPECT_EQ(linhaDe(p, *item(p, "Previsão Atualizada")), QStringList({"Previsão Atualizada", "Arrecadação"}));
    EXPECT_EQ(linhaDe(p, *item(p, "até o Período")), QStringList({"até o Período"}));
    const QStringList linhas[] = {{"Próprias", "600.000,00", "150.000,50"},
                                  {"Transferências da União", "300.000,00", "70.000,00"},
                                  {"Transferências do Estado", "100.000,01", "30.000,00"},
                                  {"Total", "1.000.000,01", "250.000,50"}};
    double topoAnterior = 0.0;
    for (const QStringList &l : linhas) {
        const rpt::TextItem *titulo = item(p, l.front());
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(linhaDe(p, *titulo), l);
        EXPECT_GT(titulo->rect.top(), topoAnterior);
        topoAnterior = titulo->rect.top();
    }
    EXPECT_TRUE(item(p, "Total")->font.bold);
    EXPECT_TRUE(item(p, "1.000.000,01")->font.bold);
    EXPECT_FALSE(item(p, "600.000,00")->font.bold);
    // Amounts are checked by their right edge, which does not depend on the number of digits: 70.4
    // + 26.7 + 6.35 = 103.45 mm.
    EXPECT_NEAR(item(p, "600.000,00")->rect.right(), 70.4 + 26.7 + kMargem, 0.01);
    EXPECT_NEAR(item(p, "250.000,50")->rect.right(), 98.4 + 26.2 + kMargem, 0.01);
}

TEST(LayoutQuadro5, MinimumBlockBesideItShowsItsCaptionsValuesAndTotalLine)
{
    const rpt::Document doc = relatorioExemplo();
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *grupo = item(p, "APLICAÇÃO MÍNIMA CONSTITUCIONAL");
    ASSERT_NE(grupo, nullptr);
    EXPECT_NEAR(grupo->rect.top(), kTopoGrupo + 1.6, 0.01);
    EXPECT_NEAR(grupo->rect.left(), 144.7 + 8.7 + kMargem, 0.01);
    const rpt::TextItem *coluna1 = item(p, "Para o Exercício (Prev. Atualizada)");
    ASSERT_NE(coluna1, nullptr);
    EXPECT_EQ(linhaDe(p, *coluna1), QStringList({"Para o Exercício (Prev. Atualizada)", "Até o Período (Arrecadação)"}));
    EXPECT_TRUE(coluna1->font.bold);
    const rpt::TextItem *valor1 = item(p, "150.000,00");
    EXPECT_EQ(linhaDe(p, *valor1), QStringList({"150.000,00", "37.500,08"}));
    EXPECT_NEAR(valor1->rect.top() - coluna1->rect.top(), 4.2 - 0.3, 0.01);
    EXPECT_NEAR(valor1->rect.right(), 144.7 + 8.2 + 56.9 + kMargem, 0.01);
    const rpt::TextItem *total = item(p, "TOTAL (15%)");
    EXPECT_EQ(linhaDe(p, *total), QStringList({"TOTAL (15%)"}));
    EXPECT_NEAR(total->rect.top(), kTopoGrupo + 1.6 + 5.6 + 8.5 + 0.8, 0.01);
}

TEST(LayoutQuadro5, ExpenseHeadingMovesDownAsFarAsTheRevenueBlockGrows)
{
    const rpt::Document doc = relatorioExemplo();
    const rpt::Page &p = doc.pages.front();
    // The revenue block with three rows takes 12.4 + 10.2 + 7.9 = 30.5 mm; 7.1 mm of that is
    // already in the positions used below, so the rest moves down by 23.4 mm. The 3 is the number
    // of rows in receitas(): one more row there adds 3.4 mm.
    const double crescimento = (12.4 + 3 * 3.4 + 7.9) - 7.1;
    const rpt::TextItem *cabecalho = item(p, kCabecalhoDespesas);
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_NEAR(cabecalho->rect.top(), kTopoGrupo + 14.3 + crescimento, 0.01);
    EXPECT_GT(cabecalho->rect.top(), item(p, "Total")->rect.bottom());
    const rpt::TextItem *primeira = item(p, "Dotação Atualizada");
    EXPECT_NEAR(primeira->rect.top(), kTopoGrupo + 19.1 + crescimento, 0.01);
    EXPECT_EQ(linhaDe(p, *primeira),
              QStringList({"Dotação Atualizada", "Despesa Empenhada", "Despesa Liquidada", "Despesa Paga"}));
    EXPECT_EQ(linhaDe(p, *item(p, "(para o Exercício)")),
              QStringList({"(para o Exercício)", "(até o Período)", "(até o Período)", "(até o Período)"}));
    EXPECT_EQ(linhaDe(p, *itens(p, "Valor").front()),
              QStringList({"Valor", "%", "Valor", "%", "Valor", "%", "Valor", "%"}));
    // The expense groups follow the grown header.
    EXPECT_NEAR(item(p, "APURAÇÃO DA APLICAÇÃO")->rect.top(), kTopoGrupo + 33.9 + crescimento + 0.8, 0.01);
}

TEST(LayoutQuadro5, ExpenseRowsPrintCentredAmountsWithTheirSharesOfTheBase)
{
    struct Caso
    {
        bool base;
        std::vector<QStringList> linhas;
    };
    // A row lists only the cells that print. The deductions and the net row have no appropriation,
    // hence a title and three pairs (7 texts) against four pairs (9 texts) in the first row; with
    // bases of 0 these shrink to 4 and 5.
    const Caso casos[] = {
        {true,
         {{kTotalDespesas, "104.300,00", "10,43 %", "40.000,00", "16,00 %", "23.806,00", "9,52 %", "11.903,00", "4,76 %"},
          {kAposentadorias, "3.480,00", "1,39 %", "2.320,00", "0,93 %", "1.160,00", "0,46 %"},
          {kPensoes, "2.124,00", "0,85 %", "1.416,00", "0,57 %", "-708,00", "-0,28 %"},
          {kLiquida, "34.396,00", "13,76 %", "20.070,00", "8,03 %", "11.451,00", "4,58 %"}}},
        // Bases of 0: every percentage cell is empty, the values still print.
        {false,
         {{kTotalDespesas, "104.300,00", "40.000,00", "23.806,00", "11.903,00"},
          {kAposentadorias, "3.480,00", "2.320,00", "1.160,00"},
          {kPensoes, "2.124,00", "1.416,00", "-708,00"},
          {kLiquida, "34.396,00", "20.070,00", "11.451,00"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base);
        const rpt::Document doc = relatorioExemplo(c.base);
        const rpt::Page &p = doc.pages.front();
        for (const QStringList &l : c.linhas) {
            const rpt::TextItem *titulo = item(p, l.front());
            ASSERT_NE(titulo, nullptr);
            EXPECT_EQ(linhaDe(p, *titulo), l);
            EXPECT_NEAR(titulo->rect.left(), 5.6 + kMargem, 0.01);
        }
    }
    // The loop's documents are gone by now, so another is laid out, with bases so that 16,00 % is
    // on the page.
    const rpt::Document doc = relatorioExemplo();
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *empenhado = item(p, "40.000,00");
    EXPECT_EQ(empenhado->align, rpt::Align::Center);
    EXPECT_NEAR(empenhado->rect.left(), 139.4 + kMargem, 0.01);
    EXPECT_NEAR(empenhado->rect.width(), 30.4, 0.01);
    const rpt::TextItem *percentual = item(p, "16,00 %");
    EXPECT_EQ(percentual->align, rpt::Align::Right);
    EXPECT_NEAR(percentual->rect.right(), 170.7 + 14.3 + kMargem, 0.01);
}

TEST(LayoutQuadro5, SubgroupHeadersOncePerSubgroupAndNoneForABlankOne)
{
    const rpt::Document doc = relatorioExemplo();
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *grupo = item(p, "APURAÇÃO DA APLICAÇÃO");
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->align, rpt::Align::Center);
    // itens compares whole texts, so headings that merely contain DESPESAS are not counted.
    for (const char *subgrupo : {"DESPESAS", "DEDUÇÕES", "DESPESA LÍQUIDA"}) {
        const std::vector<const rpt::TextItem *> achados = itens(p, QString::fromUtf8(subgrupo));
        ASSERT_EQ(achados.size(), 1u) << subgrupo;
        EXPECT_TRUE(achados.front()->font.bold);
        EXPECT_NEAR(achados.front()->rect.left(), 5.6 + kMargem, 0.01);
    }
    // Both deductions under one header: the second follows the first directly.
    EXPECT_NEAR(item(p, kPensoes)->rect.top() - item(p, kAposentadorias)->rect.top(), 4.2, 0.01);

    // A subgroup of blanks only: its row follows the previous row without a header between.
    std::vector<AplicacaoQ5> linhas = aplicacao();
    linhas[3].subgrupo = QStringLiteral("   ");
    const rpt::Document semCabecalho = relatorio(tabelasQ5(receitas(), 150000.0, 37500.08, linhas));
    const rpt::Page &q = semCabecalho.pages.front();
    // One row height, 4.2 mm: a header between the rows, even a blank one, would push the second
    // further down.
    EXPECT_NEAR(item(q, kLiquida)->rect.top() - item(q, kPensoes)->rect.top(), 4.2, 0.01);
    EXPECT_TRUE(itens(q, "DESPESA LÍQUIDA").empty());
    EXPECT_TRUE(itens(q, "   ").empty());
}

} // namespace
