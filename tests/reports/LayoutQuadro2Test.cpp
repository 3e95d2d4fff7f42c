/*
 * Checks how report 2 prints revenues grouped by section, source group and earmark code. Most
 * tests share the rows of receitas, pass them through tabelaQ2 and relatorioDe, and compare whole
 * printed lines with sums worked out by hand. The same code can appear in a group header and in
 * detail rows, so linhaEm and em look a text up by its left position as well as its content. The
 * paging test builds a longer table of its own.
 */
#include "LeituraDocumento.h"
#include "TabelasExemplo.h"

#include <gtest/gtest.h>

namespace {

// Each section name is printed in two places: as a centred label over the block and as a title at
// the left, 19.6 from the margin.
const QString kVinculadas = QStringLiteral("RECEITAS VINCULADAS");
const QString kAplicacoes = QStringLiteral("APLICAÇÕES FINANCEIRAS");

// Two sections; source group 02 in both; earmark 002 without a name.
std::vector<LinhaQ2> receitas()
{
    // The sums expected below come from these rows. Source group 02 of the first section has 100 +
    // 200 + 10 = 310 initial and 50 + 70.5 - 40 = 80.5 collected; over all rows the collected
    // amount is 80.5 + 300 + 1.25 = 381.75. Changing a row means working them out again.
    return {
        {1, kVinculadas, "02", "ESTADUAIS", "300", "001", "Saúde – Geral", "17280311", "SUS estadual", 100, 110, 50},
        {1, kVinculadas, "02", "ESTADUAIS", "300", "001", "Saúde – Geral", "17280312", "Outra", 200, 220, 70.5},
        {1, kVinculadas, "02", "ESTADUAIS", "300", "002", "", "17280313", "Sem nome", 10, 10, -40},
        {1, kVinculadas, "05", "FEDERAIS", "312", "000", "Atenção Primária", "171803", "SUS União", 1000, 1000, 300},
        {2, kAplicacoes, "02", "ESTADUAIS", "300", "001", "Saúde – Geral", "13210011", "Rendimentos", 5, 5, 1.25},
    };
}

// The line of the first item reading `texto` at `esquerda` (from the margin).
QStringList linhaEm(const rpt::Page &p, const QString &texto, double esquerda)
{
    // The left position separates a header's code from the same code in a detail row, which stands
    // in another column.
    for (const rpt::TextItem *t : itens(p, texto))
        if (std::abs(t->rect.left() - esquerda - kMargem) < 0.01)
            return linhaDe(p, *t);
    // A missing text is recorded as a failure and an empty list returned, so the caller's
    // comparison fails too instead of crashing.
    ADD_FAILURE() << texto.toStdString() << " ausente em " << esquerda;
    return {};
}

// Like linhaEm, but returns the item itself, or null after recording a failure; callers that read
// through the pointer check it first where the text may be missing.
const rpt::TextItem *em(const rpt::Page &p, const QString &texto, double esquerda, int ocorrencia = 0)
{
    // ocorrencia counts down only for items at the right position, because && skips the decrement
    // otherwise. With 1, the first match is passed over and the second returned.
    for (const rpt::TextItem *t : itens(p, texto))
        if (std::abs(t->rect.left() - esquerda - kMargem) < 0.01 && ocorrencia-- == 0)
            return t;
    ADD_FAILURE() << texto.toStdString() << " ausente em " << esquerda;
    return nullptr;
}

TEST(LayoutQuadro2, DetailRowPrintsCodesNameAndAmountsInTheirColumns)
{
    const rpt::Document doc = relatorioDe(2, tabelaQ2(receitas()));
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *codigo = item(p, "17280311");
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(linhaDe(p, *codigo),
              QStringList({"02", "300", "001", "17280311", "-", "SUS estadual", "100,00", "110,00", "50,00"}));
    EXPECT_FALSE(codigo->font.bold);
    EXPECT_NEAR(codigo->rect.left(), 46.0 + kMargem, 0.01);
    EXPECT_NEAR(item(p, "SUS estadual")->rect.left(), 63.5 + kMargem, 0.01);
    // Left edge plus width of each amount column; the last column is narrower than the other two.
    const double direitas[] = {182.0 + 28.8, 212.5 + 28.8, 242.4 + 26.7};
    const QString valores[] = {"100,00", "110,00", "50,00"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(item(p, valores[i])->rect.right(), direitas[i] + kMargem, 0.01);
    // Each caption ends where its amounts end.
    const QString titulos[] = {"Previsão Inicial", "Previsão Atualizada", "Arrecadação"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(item(p, titulos[i])->rect.right(), direitas[i] + kMargem, 0.01);
    // mid(6) drops the three group codes, the revenue code, the dash and the name, leaving the
    // three amounts.
    EXPECT_EQ(linhaDe(p, *item(p, "17280313")).mid(6), QStringList({"10,00", "10,00", "-40,00"}));
}

TEST(LayoutQuadro2, GroupHeadersPrintTheirSumsAheadOfTheirRows)
{
    const rpt::Document doc = relatorioDe(2, tabelaQ2(receitas()));
    ASSERT_EQ(doc.pages.size(), 1u);
    const rpt::Page &p = doc.pages.front();

    // Source group 02 of the first section: its three rows, printed above them.
    const rpt::TextItem *fonte = em(p, "02", 19.6);
    ASSERT_NE(fonte, nullptr);
    EXPECT_TRUE(fonte->font.bold);
    // A header line reads code, name and sums, so comparing it whole also shows that no detail
    // text shares the line.
    EXPECT_EQ(linhaDe(p, *fonte), QStringList({"02", "ESTADUAIS", "310,00", "340,00", "80,50"}));
    EXPECT_LT(fonte->rect.top(), item(p, "17280311")->rect.top());
    EXPECT_NEAR(item(p, "ESTADUAIS")->rect.left(), 28.3 + kMargem, 0.01);

    // Earmark codes, each over its own rows; a missing name leaves the codes and the sums.
    EXPECT_EQ(linhaEm(p, "001", 36.8), QStringList({"300", "001", "Saúde – Geral", "300,00", "330,00", "120,50"}));
    // This earmark has one row, so its sums are that row's amounts, the negative one included, and
    // the line is one text shorter for want of a name.
    EXPECT_EQ(linhaEm(p, "002", 36.8), QStringList({"300", "002", "10,00", "10,00", "-40,00"}));
    EXPECT_TRUE(em(p, "002", 36.8)->font.bold);
    EXPECT_NEAR(item(p, "Saúde – Geral")->rect.left(), 46.0 + kMargem, 0.01);

    // The second section starts its groups again: source group 02 once more, with its own sums.
    const rpt::TextItem *segunda = em(p, "02", 19.6, 1);
    ASSERT_NE(segunda, nullptr);
    EXPECT_EQ(linhaDe(p, *segunda), QStringList({"02", "ESTADUAIS", "5,00", "5,00", "1,25"}));
    EXPECT_LT(em(p, kAplicacoes, 19.6)->rect.top(), segunda->rect.top());
}

TEST(LayoutQuadro2, BlockLabelSectionTitlesSubtotalAndTotal)
{
    const rpt::Document doc = relatorioDe(2, tabelaQ2(receitas()));
    const rpt::Page &p = doc.pages.front();

    // The first occurrence is the centred label; the section title, found by position below, comes
    // after it.
    const rpt::TextItem *rotulo = itens(p, kVinculadas).front();
    EXPECT_EQ(rotulo->align, rpt::Align::Center);
    EXPECT_EQ(rotulo->font.pointSize, 9);
    EXPECT_TRUE(rotulo->font.bold);

    const rpt::TextItem *secao = em(p, kVinculadas, 19.6);
    ASSERT_NE(secao, nullptr);
    EXPECT_TRUE(secao->font.bold);
    EXPECT_GT(secao->rect.top(), rotulo->rect.top());
    EXPECT_TRUE(em(p, kAplicacoes, 19.6)->font.bold);

    // Every row is in block 1, so the subtotal and the total agree.
    const QStringList somas = {"1.315,00", "1.345,00", "381,75"};
    const rpt::TextItem *subtotal = item(p, "SUBTOTAL DAS RECEITAS");
    const rpt::TextItem *total = item(p, "TOTAL:");
    ASSERT_TRUE(subtotal && total);
    // All five rows are added: 310 + 1000 + 5 = 1315 initial and 340 + 1000 + 5 = 1345 updated.
    EXPECT_EQ(linhaDe(p, *subtotal), QStringList({"SUBTOTAL DAS RECEITAS"}) + somas);
    EXPECT_EQ(linhaDe(p, *total), QStringList({"TOTAL:"}) + somas);
    EXPECT_LT(subtotal->rect.top(), total->rect.top());
    EXPECT_NEAR(total->rect.left(), 19.3 + kMargem, 0.01);
    EXPECT_TRUE(item(p, "381,75")->font.bold);
}

TEST(LayoutQuadro2, SourceGroupsStayOnOnePageAndCaptionsRepeat)
{
    // Eight source groups of nine revenues each: about two and a half pages.
    std::vector<LinhaQ2> linhas;
    // Earmark codes run 000, 001, 002 and start over within each source group, so no two
    // neighbouring rows share one. Revenue codes join group and row, as in 172834 for group 3, row
    // 4, which keeps all 72 different.
    for (int f = 1; f <= 8; ++f)
        for (int r = 0; r < 9; ++r)
            linhas.push_back({1, kVinculadas, QStringLiteral("%1").arg(f, 2, 10, QChar('0')), QStringLiteral("FONTE %1").arg(f),
                              "300", QStringLiteral("%1").arg(r % 3, 3, 10, QChar('0')), "Saúde",
                              QStringLiteral("1728%1%2").arg(f).arg(r), "Receita", 1, 1, 1});
    const rpt::Document doc = relatorioDe(2, tabelaQ2(linhas));
    ASSERT_GE(doc.pages.size(), 3u);
    int linhasImpressas = 0;
    for (size_t n = 0; n < doc.pages.size(); ++n) {
        SCOPED_TRACE(n);
        const rpt::Page &p = doc.pages[n];
        EXPECT_EQ(itens(p, "Classificação Econômica da Receita").size(), 1u);
        // front() needs the label on each page, so this also fails where a continuation page lacks
        // it.
        EXPECT_EQ(itens(p, kVinculadas).front()->align, rpt::Align::Center);
        EXPECT_EQ(itens(p, QStringLiteral("Página %1 de %2").arg(n + 1).arg(doc.pages.size())).size(), 1u);
        // Every revenue on the page has its source group's header above it on the same page.
        for (const rpt::TextItem *t : itensTexto(p)) {
            // Both the 1728 prefix and the revenue code's column are required, so that only detail
            // rows are counted, once each.
            if (!t->text.startsWith("1728") || std::abs(t->rect.left() - 46.0 - kMargem) > 0.01)
                continue;
            ++linhasImpressas;
            // The first text of a detail row is its source group, such as "05", which is also the
            // text of the header to look for.
            const QString fonte = linhaDe(p, *t).front();
            const rpt::TextItem *cabecalho = em(p, fonte, 19.6);
            ASSERT_NE(cabecalho, nullptr) << t->text.toStdString();
            EXPECT_LT(cabecalho->rect.top(), t->rect.top());
        }
    }
    // 8 groups of 9 rows make 72. Without this count, rows missing from the pages would go
    // unnoticed, since the loop checks only those it finds.
    EXPECT_EQ(linhasImpressas, 72);
}

TEST(LayoutQuadro2, WithoutRowsTheReportIsABlankPageWithTheNoDataMessage)
{
    const rpt::Document doc = relatorioDe(2, tabelaQ2({}));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(textos(doc.pages.front()), QStringList({"Nenhum registro encontrado."}));
}

} // namespace
