/*
 * Checks the frame that the reports share: the client region with its logo, the title between
 * rules and the footer. Each test lays out Quadro 1 and Quadro 2 with a one-row table from
 * umaLinha, so one page holds the whole report, and runs the same checks on both. Expected
 * positions are written from the margin and become paper positions by adding kMargem. Only the
 * texts, the right edges and the number of title lines differ between the two.
 */
#include "LeituraDocumento.h"
#include "TabelasExemplo.h"

#include <gtest/gtest.h>

namespace {

// Any value other than 1 gives the Quadro 2 table; the tests pass 1 and 2 only.
mem::MemTable umaLinha(int quadro)
{
    if (quadro == 1)
        return tabelaQ1({{50, {}, "TOTAL DE RECEITAS", 1.0, 2.0, 3.0}});
    return tabelaQ2({{1, "RECEITAS VINCULADAS", "02", "Estadual", "300", "001", "Saúde", "17280311", "SUS", 1, 2, 3}});
}

struct Esperado
{
    QString texto;
    double borda; // left edge, or right edge for right-aligned texts (mm from the margin)
    double topo;  // from the top of the page header
    QString face;
    double pontos;
    bool negrito;
    rpt::Align alinhamento = rpt::Align::Left;
};

// Which edge is compared follows the alignment, since the other one moves with the length of the
// text. A left text at 42.1 is expected at 42.1 + 6.35 = 48.45 mm on paper. A missing text ends
// this call only, so the caller's loop still checks the remaining ones.
void confere(const rpt::Page &pagina, const Esperado &e)
{
    SCOPED_TRACE(e.texto.toStdString());
    const rpt::TextItem *t = item(pagina, e.texto);
    ASSERT_NE(t, nullptr);
    const double borda = e.alinhamento == rpt::Align::Right ? t->rect.right() : t->rect.left();
    EXPECT_NEAR(borda, e.borda + kMargem, 0.01);
    EXPECT_NEAR(t->rect.top(), e.topo + kMargem, 0.01);
    EXPECT_EQ(t->font.family, e.face);
    EXPECT_EQ(t->font.pointSize, e.pontos);
    EXPECT_EQ(t->font.bold, e.negrito);
    EXPECT_EQ(t->align, e.alinhamento);
}

const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

TEST(MolduraPagina, ClientRegionIsTheSameOnBothReports)
{
    const std::vector<Esperado> regiao = {
        {"Prefeitura Municipal de Teste", 42.1, 3.7, kMono, 12, true},
        {"Rua das Flores, 100 - Centro", 42.1, 9.8, kSerif, 8, false},
        {"12.345.678/0001-90", 42.1, 15.6, kSerif, 8, false},
        {"Saúde Exercício:", 83.3, 15.6, kSerif, 8, false},
        {"2024", 107.2, 15.6, kSerif, 8, false},
    };
    for (const int quadro : {1, 2}) {
        SCOPED_TRACE(quadro);
        const rpt::Document doc = relatorioDe(quadro, umaLinha(quadro));
        const rpt::Page &p = doc.pages.front();
        for (const Esperado &e : regiao)
            confere(p, e);
        confere(p, {quadro == 1 ? "Anexo I" : "Anexo II", 277.5, 9.8, kMono, 8, false, rpt::Align::Right});

        // The period, a point larger, sits on the tax number's baseline at the right.
        const rpt::TextItem *periodo = item(p, "Período: 01/01/2024  até  31/03/2024");
        ASSERT_NE(periodo, nullptr);
        EXPECT_NEAR(periodo->rect.right(), 277.5 + kMargem, 0.01);
        EXPECT_EQ(periodo->align, rpt::Align::Right);
        EXPECT_EQ(periodo->font.pointSize, 9);
        // The wide tolerance is needed because a larger type on the same baseline starts a little
        // higher than its neighbours.
        EXPECT_NEAR(periodo->rect.top(), 15.6 + kMargem, 0.5);

        // The logo keeps its shape (twice as wide as high) centred in its 18.0 x 17.5 box.
        const rpt::ImageItem *logo = imagem(p);
        ASSERT_NE(logo, nullptr);
        EXPECT_NEAR(logo->rect.left(), 18.5 + kMargem, 0.01);
        EXPECT_NEAR(logo->rect.width(), 18.0, 0.01);
        EXPECT_NEAR(logo->rect.height(), 9.0, 0.01);
        // The image is 9.0 mm high in a box of 17.5, so 4.25 mm stay free above and below; its
        // centre falls at 2.9 + 8.75 + 6.35 = 18.0 mm.
        EXPECT_NEAR(logo->rect.center().y(), 2.9 + 17.5 / 2 + kMargem, 0.01);
    }
}

TEST(MolduraPagina, TitleBetweenRulesWithTheScaleLabelAtItsRightEnd)
{
    // `regras` holds one entry more than `titulos`: title line i stands between rules i and i + 1.
    // `direita` is the right edge of both the title box and the scale label.
    struct Caso
    {
        int quadro;
        QStringList titulos;
        double direita;
        std::vector<double> regras;
    };
    const Caso casos[] = {
        {1, {"Receitas de Impostos", "Base de Cálculo para Aplicação em Saúde"}, 260.4, {22.5, 28.6, 33.1}},
        {2, {"Relatório das Receitas Vinculadas da Saúde"}, 270.1, {22.5, 28.6}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quadro);
        const rpt::Document doc = relatorioDe(c.quadro, umaLinha(c.quadro));
        const rpt::Page &p = doc.pages.front();
        const std::vector<double> topos = regras(p);
        // regras returns the rules in drawing order, so the title's must be drawn first on the
        // page; later ones, such as the footer's, are not compared.
        for (size_t i = 0; i < c.regras.size(); ++i)
            EXPECT_NEAR(topos[i], c.regras[i] + kMargem, 0.01) << i;
        for (int i = 0; i < c.titulos.size(); ++i) {
            const rpt::TextItem *t = item(p, c.titulos[i]);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->align, rpt::Align::Center);
            EXPECT_NEAR(t->rect.left(), 18.8 + kMargem, 0.01);
            EXPECT_NEAR(t->rect.right(), c.direita + kMargem, 0.01);
            EXPECT_TRUE(t->font.bold);
            // Each line stands between the rule above it and the one below.
            EXPECT_GT(t->rect.top(), c.regras[size_t(i)] + kMargem);
            // A point is about 0.35 mm, so the 11-point title is taken as 3.85 mm high: with the
            // rule below it at 28.6 + 6.35 = 34.95 mm, its top must lie above 31.10 mm.
            EXPECT_LT(t->rect.top() + t->font.pointSize * 0.35, c.regras[size_t(i) + 1] + kMargem);
        }
        EXPECT_EQ(item(p, c.titulos.front())->font.pointSize, 11);
        const rpt::TextItem *unidade = item(p, "R$ 1");
        ASSERT_NE(unidade, nullptr);
        EXPECT_NEAR(unidade->rect.right(), c.direita + kMargem, 0.01);
        EXPECT_EQ(unidade->font.pointSize, 8);
        EXPECT_NEAR(unidade->rect.top(), item(p, c.titulos.front())->rect.top(), 1.5);
    }
    // The document is kept: the item found points into its pages.
    const rpt::Document quadro1 = relatorioDe(1, umaLinha(1));
    const rpt::TextItem *subtitulo = item(quadro1.pages.front(), "Base de Cálculo para Aplicação em Saúde");
    ASSERT_NE(subtitulo, nullptr);
    EXPECT_EQ(subtitulo->font.pointSize, 10);
    EXPECT_TRUE(subtitulo->font.italic);
}

TEST(MolduraPagina, FooterCarriesTheLayoutTextAndThePageIndication)
{
    // Indexed by quadro - 1. The double blanks count here, because item compares the laid-out text
    // exactly. The name hides the function textos inside this test.
    const QString textos[] = {
        "Receitas de Impostos - Base de Cálculo para Aplicação na Saúde -  (Layout de acordo com Quadro 1 - AUDESP)",
        "Receitas Vinculadas da Saúde  -  (Layout de acordo com Quadro 2 - AUDESP)",
    };
    for (const int quadro : {1, 2}) {
        const rpt::Document doc = relatorioDe(quadro, umaLinha(quadro));
        const rpt::Page &p = doc.pages.front();
        const rpt::TextItem *rodape = item(p, textos[quadro - 1]);
        const rpt::TextItem *pagina = item(p, "Página 1 de 1");
        ASSERT_TRUE(rodape && pagina);
        EXPECT_NEAR(rodape->rect.left(), 5.3 + kMargem, 0.01);
        EXPECT_EQ(rodape->font.pointSize, 8);
        EXPECT_EQ(pagina->align, rpt::Align::Right);
        EXPECT_NEAR(pagina->rect.top(), rodape->rect.top(), 0.01);
        // Both at the bottom of the page, under the footer's rule.
        EXPECT_GT(rodape->rect.top(), 190.0);
        // back() is the last rule drawn, so this holds only while the footer's rule comes after
        // all the others.
        EXPECT_NEAR(regras(p).back(), rodape->rect.top() - 1.0, 0.01);
    }
}

} // namespace
