/*
 * Checks how report 1 is set on the page, from tables built by hand. Each test passes rows through
 * tabelaQ1 and relatorioDe, then finds printed texts by their content and compares their place,
 * font and neighbours on the line. Horizontal positions are written as distances from the margin,
 * so kMargem is added before they are compared with an item's rectangle. The cases go from
 * captions and amounts to bold type, paging and empty tables.
 */
#include "LeituraDocumento.h"
#include "TabelasExemplo.h"

#include <gtest/gtest.h>

namespace {

// Right ends of the three amount columns, from the margin.
const double kDireitas[] = {164.8 + 31.0, 197.1 + 31.0, 230.2 + 31.0};

TEST(LayoutQuadro1, CaptionsInTwoLinesOverTheirColumnsWithARuleUnder)
{
    // One row is needed to see the captions at all: a table without rows prints only the no-data
    // message.
    const rpt::Document doc = relatorioDe(1, tabelaQ1({{50, {}, "TOTAL DE RECEITAS", 1.0, 2.0, 3.0}}));
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *discriminacao = item(p, "Discriminação");
    ASSERT_NE(discriminacao, nullptr);
    EXPECT_NEAR(discriminacao->rect.left(), 19.1 + kMargem, 0.01);
    EXPECT_TRUE(discriminacao->font.bold);
    EXPECT_EQ(linhaDe(p, *discriminacao),
              QStringList({"Discriminação", "do Exercício", "do Exercício", "até o Período"}));
    const rpt::TextItem *primeira = item(p, "Previsão Inicial");
    ASSERT_NE(primeira, nullptr);
    // The captions of an amount column are stacked: "Arrecadação" stands over "até o Período".
    // "Discriminação" has a single line and shares the lower one.
    EXPECT_EQ(linhaDe(p, *primeira), QStringList({"Previsão Inicial", "Previsão Atualizada", "Arrecadação"}));
    EXPECT_LT(primeira->rect.top(), discriminacao->rect.top());
    for (int i = 0; i < 3; ++i) {
        const rpt::TextItem *t = item(p, QStringList({"Previsão Inicial", "Previsão Atualizada", "Arrecadação"})[i]);
        // Amount captions are placed by their right end, the same edge the amounts are held to in
        // the next test, so text width does not matter.
        EXPECT_NEAR(t->rect.right(), kDireitas[i] + kMargem, 0.01);
        EXPECT_EQ(t->align, rpt::Align::Right);
        EXPECT_TRUE(t->font.bold);
    }
    // The rule under the captions lies between them and the first row.
    const double regraCaptions = regras(p)[3];
    // The index 3 above counts in the list regras returns, so a rule added ahead of this one makes
    // both checks look at a different rule.
    EXPECT_GT(regraCaptions, discriminacao->rect.top());
    EXPECT_LT(regraCaptions, item(p, "TOTAL DE RECEITAS")->rect.top());
}

TEST(LayoutQuadro1, DetailRowPrintsTheTitleAndTheAmountsInTheAmountFormat)
{
    // Amounts given as {} are absent and print nothing, while 0.0 is a value and prints 0,00; the
    // first two rows hold one case each.
    const rpt::Document doc = relatorioDe(1, tabelaQ1({
        {1, {}, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS", {}, {}, {}},
        {2, {}, "    PROPRIOS", 0.0, 0.0, 0.0},
        {4, "11130311", "           11130311 - IPTU", 1234.5, 1000000.0, -150.0},
    }));
    const rpt::Page &p = doc.pages.front();

    // The leading blanks are part of the printed text, so the lookup has to include them. They do
    // not shift the item's rectangle, whose left edge stays at 19.1.
    const rpt::TextItem *detalhe = item(p, "           11130311 - IPTU");
    ASSERT_NE(detalhe, nullptr);
    EXPECT_NEAR(detalhe->rect.left(), 19.1 + kMargem, 0.01);
    EXPECT_EQ(linhaDe(p, *detalhe), QStringList({"           11130311 - IPTU", "1.234,50", "1.000.000,00", "-150,00"}));
    // The three amounts differ, so each text identifies one column.
    const QString valores[] = {"1.234,50", "1.000.000,00", "-150,00"};
    for (int i = 0; i < 3; ++i) {
        const rpt::TextItem *v = item(p, valores[i]);
        EXPECT_NEAR(v->rect.right(), kDireitas[i] + kMargem, 0.01);
        EXPECT_EQ(v->align, rpt::Align::Right);
    }

    // Row 1 has no amounts: its line holds the title alone.
    const rpt::TextItem *titulo = item(p, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS");
    EXPECT_EQ(linhaDe(p, *titulo).size(), 1);
    // A subtotal of zeros prints its zeros.
    EXPECT_EQ(linhaDe(p, *item(p, "    PROPRIOS")), QStringList({"    PROPRIOS", "0,00", "0,00", "0,00"}));
    // Lines follow the table's order, 4.0 mm apart.
    EXPECT_NEAR(item(p, "    PROPRIOS")->rect.top() - titulo->rect.top(), 4.0, 0.01);
    EXPECT_NEAR(detalhe->rect.top() - item(p, "    PROPRIOS")->rect.top(), 4.0, 0.01);
}

TEST(LayoutQuadro1, RowIsBoldUnlessItsFirstTenCharactersAreBlanks)
{
    struct Caso
    {
        QString titulo;
        bool negrito;
    };
    // The decision rests on the first ten characters: nine blanks and an X are bold, ten blanks
    // and an X are not. A title shorter than ten is judged on what it has, so blanks alone, or no
    // text at all, are not bold.
    const Caso casos[] = {
        {"TOTAL DE RECEITAS", true},
        {"    PROPRIOS", true},
        {"       IMPOSTOS", true},
        {"         X", true},  // ninth blank, then text in the tenth place
        {"          X", false}, // ten blanks
        {"           11130311 - IPTU", false},
        {"   ", false}, // shorter than ten, all blank
        {"", false},
    };
    std::vector<LinhaQ1> linhas;
    // Only the last amount varies, from 1,00 to 8,00, and the others are 0,00. That gives each row
    // a text of its own to be found by, even where the title is blank.
    for (int i = 0; i < int(std::size(casos)); ++i)
        linhas.push_back({i + 1, {}, casos[i].titulo, 0.0, 0.0, double(i + 1)});
    const rpt::Document doc = relatorioDe(1, tabelaQ1(linhas));
    const rpt::Page &p = doc.pages.front();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].titulo.toStdString());
        // Each row is found by its collected amount, which is its position.
        const rpt::TextItem *acumulado = item(p, QStringLiteral("%1,00").arg(i + 1));
        ASSERT_NE(acumulado, nullptr);
        for (const rpt::TextItem *t : itensTexto(p)) {
            // Texts with the same top form one row, so the amounts are held to the same weight as
            // the title.
            if (std::abs(t->rect.top() - acumulado->rect.top()) < 0.01) {
                EXPECT_EQ(t->font.bold, casos[i].negrito) << t->text.toStdString();
            }
        }
    }
}

TEST(LayoutQuadro1, LongTablePagesWithCaptionsOnEveryPageAndThePageCount)
{
    std::vector<LinhaQ1> linhas;
    for (int i = 0; i < 70; ++i) // 33 lines a page
        linhas.push_back({4, QStringLiteral("%1").arg(11130000 + i),
                          QStringLiteral("           %1 - RECEITA").arg(11130000 + i), 1.0, 1.0, 1.0});
    // At 33 lines a page, 70 rows fill 33 + 33 + 4 lines and take three pages.
    const rpt::Document doc = relatorioDe(1, tabelaQ1(linhas));
    ASSERT_EQ(doc.pages.size(), 3u);
    QStringList impressas;
    for (size_t n = 0; n < doc.pages.size(); ++n) {
        const rpt::Page &p = doc.pages[n];
        // A count of exactly one catches both a heading missing from a later page and one printed
        // twice.
        EXPECT_EQ(itens(p, "Discriminação").size(), 1u) << n;
        EXPECT_EQ(itens(p, "Receitas de Impostos").size(), 1u) << n;
        EXPECT_EQ(itens(p, QStringLiteral("Página %1 de 3").arg(n + 1)).size(), 1u) << n;
        // Pages are read in order, so impressas keeps the printed order. Trimming drops the indent
        // and leaves code and name for the comparison below.
        for (const QString &t : textos(p))
            if (t.endsWith(" - RECEITA"))
                impressas << t.trimmed();
    }
    // Every row once, in the table's order.
    ASSERT_EQ(impressas.size(), 70);
    // Comparing by index shows a row lost, repeated or moved at a page break, which the count
    // alone could miss.
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(impressas[i], QStringLiteral("%1 - RECEITA").arg(11130000 + i));
}

TEST(LayoutQuadro1, WithoutRowsTheReportIsABlankPageWithTheNoDataMessage)
{
    const mem::MemTable semColunas;           // no run has filled it yet
    const mem::MemTable vazia = tabelaQ1({}); // the last run found nothing
    // The first table has no columns either, so the blank page must come out without any field
    // being read.
    for (const mem::MemTable *t : {&semColunas, &vazia}) {
        const rpt::Document doc = relatorioDe(1, *t);
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_EQ(textos(doc.pages.front()), QStringList({"Nenhum registro encontrado."}));
    }
}

} // namespace
