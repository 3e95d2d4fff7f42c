/*
 * Checks how report 3 prints expenses in four levels of groups, each header showing its sums ahead
 * of its lines. The rows of despesas become a document through tabelaQ3 and relatorioDe.
 * linhasDoCorpo turns a page back into lines, nivelCabecalho and linhaDeDetalhe sort them into
 * headers and details, and the sums are then added up again from the printed amounts. The other
 * tests compare positions, headings, page breaks and shading directly.
 */
#include "LeituraDocumento.h"
#include "TabelasExemplo.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

namespace {

const QString kTipicas = QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES TÍPICAS DA SAÚDE");
const QString kAtipicas = QStringLiteral("FUNÇÃO: 10 - SAÚDE / SUBFUNÇÕES ATÍPICAS DA SAÚDE");

// Two sections: the typical one with two subfunctions, two source groups and earmark codes of two
// earmark groups (one without a name); the atypical one with a single line. One negative amount.
std::vector<LinhaQ3> despesas()
{
    // The rows stand in group order: section, subfunction, source group, earmark. The updated
    // amounts add up to 1200 + 450.25 - 25.5 + 2000 + 100 = 3724.75 in section 1 and 300 in
    // section 2, so 4024.75 in all; the tests below rely on these figures.
    return {
        {1, "301", "ATENÇÃO BÁSICA", "01", "TESOURO", "310", "001", "SAÚDE GERAL", "3.1.90.11.01", "Vencimentos",
         1000, 1200, 900, 800, 700},
        {1, "301", "ATENÇÃO BÁSICA", "01", "TESOURO", "310", "001", "SAÚDE GERAL", "3.3.90.30.00", "Material de Consumo",
         500.5, 450.25, 300, 200.1, 100},
        {1, "301", "ATENÇÃO BÁSICA", "01", "TESOURO", "310", "002", "SAÚDE BUCAL", "3.3.90.39.00", "Serviços", 0, -25.5,
         150, 150, 150},
        {1, "301", "ATENÇÃO BÁSICA", "05", "TRANSFERÊNCIAS DA UNIÃO", "312", "000", "", "3.3.90.39.00", "Serviços", 2000,
         2000, 1500, 1000, 900},
        {1, "302", "ASSISTÊNCIA HOSPITALAR", "01", "TESOURO", "310", "001", "SAÚDE GERAL", "3.3.90.30.00",
         "Material de Consumo", 100, 100, 50, 50, 50},
        {2, "122", "ADMINISTRAÇÃO GERAL", "01", "TESOURO", "310", "001", "SAÚDE GERAL", "3.1.90.11.01", "Vencimentos",
         300, 300, 250, 250, 250},
    };
}

// The body is whatever lies strictly between these two heights. If the page header or footer
// changes size, they have to follow, or linhasDoCorpo takes in headings or loses lines.
constexpr double kTopoCorpo = kMargem + 43.1;         // under the page header
constexpr double kTopoRodape = 210.0 - kMargem - 17.7; // the page footer
// Right ends of the five amount columns from the margin, each as left edge plus width: 170.4 +
// 20.3 = 190.7 for the first.
const double kDireitas[] = {170.4 + 20.3, 191.8 + 20.3, 213.3 + 20.3, 235.5 + 20.3, 257.2 + 20.3};

double valor(const QString &texto)
{
    // Undoes the amount format: 1.234,07 loses its dots, then the comma becomes a point, giving
    // 1234.07. The dots have to go first, or the decimal point would be removed with them. Text
    // that is no number gives 0.
    QString t = texto;
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

using Somas = std::array<double, 5>;

// One printed line of the body: its texts from left to right, whether it opens bold, where.
struct LinhaImpressa
{
    QStringList textos;
    double esquerda;
    bool negrito;
    double topo;

    Somas valores() const
    {
        // The amounts are the last five texts however many codes and names come before them. The
        // line needs at least five texts, so this is for headers, details and the total only.
        Somas v{};
        for (int i = 0; i < 5; ++i)
            v[size_t(i)] = valor(textos[textos.size() - 5 + i]);
        return v;
    }
};

std::vector<LinhaImpressa> linhasDoCorpo(const rpt::Page &pagina)
{
    // Texts are gathered by their top in hundredths of a millimetre, so tiny differences in the
    // doubles do not split a line. The map's order then gives the lines from top to bottom.
    std::map<long, std::vector<const rpt::TextItem *>> porTopo;
    for (const rpt::TextItem *t : itensTexto(pagina))
        if (t->rect.top() > kTopoCorpo && t->rect.top() < kTopoRodape)
            porTopo[std::lround(t->rect.top() * 100)].push_back(t);
    std::vector<LinhaImpressa> linhas;
    for (auto &[topo, itens] : porTopo) {
        // Items may be drawn in any order, so they are sorted by left edge; the first one then
        // decides the line's position and weight.
        std::sort(itens.begin(), itens.end(), [](auto *a, auto *b) { return a->rect.left() < b->rect.left(); });
        LinhaImpressa l{{}, itens.front()->rect.left() - kMargem, itens.front()->font.bold, topo / 100.0};
        for (const rpt::TextItem *t : itens)
            l.textos << t->text;
        linhas.push_back(l);
    }
    return linhas;
}

// Level of a group header by where its first text stands; -1 for a detail line or the total.
int nivelCabecalho(const LinhaImpressa &l)
{
    // The total is bold as well, so it has to be told apart by its text before positions are
    // compared.
    if (!l.negrito || l.textos.front() == QLatin1String("TOTAL:"))
        return -1;
    // Left edges of section, subfunction, source group and earmark headers, outermost first, so
    // the index is the level. Only the first text of a line is compared: a source group's name
    // also stands at 28.3 but follows its code.
    const double esquerdas[] = {5.3, 12.4, 20.6, 28.3};
    for (int n = 0; n < 4; ++n)
        if (std::abs(l.esquerda - esquerdas[n]) < 0.01)
            return n;
    // A bold line at any other position means the layout has changed, and it is reported rather
    // than skipped.
    ADD_FAILURE() << "linha inesperada: " << l.textos.join(' ').toStdString();
    return -1;
}

bool linhaDeDetalhe(const LinhaImpressa &l)
{
    // Detail lines open with the function code, 10, in normal type.
    return !l.negrito && l.textos.front() == QLatin1String("10");
}

void confereSomas(const Somas &impressas, const Somas &dasLinhas, const QString &onde)
{
    // The tolerance is less than a centavo, enough for rounding in sums of doubles but not for a
    // wrong amount.
    for (size_t i = 0; i < impressas.size(); ++i)
        EXPECT_NEAR(impressas[i], dasLinhas[i], 0.001) << onde.toStdString() << ", coluna " << i;
}

TEST(LayoutQuadro3, EveryGroupHeaderPrintsAheadTheSumsOfTheLinesBelowItAndTheTotalThoseOfTheSections)
{
    const rpt::Document doc = relatorioDe(3, tabelaQ3(despesas()));
    // A header whose lines are still being read, with their running sums and how many there were.
    struct Aberto
    {
        LinhaImpressa cabecalho;
        int nivel;
        Somas linhas{};
        int quantas = 0;
    };
    // Used as a stack, outermost header first. It lives outside the page loop, so a group may go
    // on over a page break.
    std::vector<Aberto> abertos;
    std::array<int, 4> cabecalhos{};
    Somas secoes{}, detalhes{};
    std::optional<Somas> total;
    // Closes the headers at level ate or deeper, innermost first, comparing each one's printed
    // sums with those of its lines. A new source group (level 2), for example, closes the open
    // earmark and source group but leaves subfunction and section open. A header without lines
    // fails.
    const auto fecha = [&](int ate) {
        while (!abertos.empty() && abertos.back().nivel >= ate) {
            const Aberto &a = abertos.back();
            EXPECT_GT(a.quantas, 0) << a.cabecalho.textos.join(' ').toStdString();
            confereSomas(a.cabecalho.valores(), a.linhas, a.cabecalho.textos.join(' '));
            abertos.pop_back();
        }
    };
    for (const rpt::Page &pagina : doc.pages) {
        for (const LinhaImpressa &l : linhasDoCorpo(pagina)) {
            if (l.textos.front() == QLatin1String("TOTAL:")) {
                total = l.valores();
            } else if (linhaDeDetalhe(l)) {
                // A detail line belongs to every open header, so it is added to all of them.
                for (Aberto &a : abertos) {
                    for (size_t i = 0; i < 5; ++i)
                        a.linhas[i] += l.valores()[i];
                    ++a.quantas;
                }
                for (size_t i = 0; i < 5; ++i)
                    detalhes[i] += l.valores()[i];
            } else if (const int nivel = nivelCabecalho(l); nivel >= 0) {
                // Groups of the same or a deeper level end here and have to be closed before the
                // new one is pushed, or its lines would be added to them too.
                fecha(nivel);
                abertos.push_back({l, nivel});
                ++cabecalhos[size_t(nivel)];
                // Section sums are added up separately from the detail lines, so the total can be
                // checked against both.
                if (nivel == 0)
                    for (size_t i = 0; i < 5; ++i)
                        secoes[i] += l.valores()[i];
            }
        }
    }
    // No header follows the last group, so whatever is still open is closed and checked here.
    fecha(0);
    // Sections, subfunctions, source groups within them, earmark codes within those.
    EXPECT_EQ(cabecalhos, (std::array<int, 4>{2, 3, 4, 5}));
    // Stops the test if no total was printed, before the optional is read.
    ASSERT_TRUE(total.has_value());
    confereSomas(*total, secoes, QStringLiteral("TOTAL: e seções"));
    confereSomas(*total, detalhes, QStringLiteral("TOTAL: e linhas"));
    EXPECT_NEAR((*total)[1], 4024.75, 0.001);
}

TEST(LayoutQuadro3, GroupHeadersShowTheirKeysInBoldAtTheirColumns)
{
    const rpt::Document doc = relatorioDe(3, tabelaQ3(despesas()));
    ASSERT_EQ(doc.pages.size(), 2u);
    const rpt::Page &p = doc.pages.front();
    // Section 1 sums its five rows: 1000 + 500.5 + 0 + 2000 + 100 = 3600.5 initial. Subfunction
    // 301 leaves out the 100 of subfunction 302 and gives 3500.5.
    EXPECT_EQ(linhaDe(p, *item(p, kTipicas)),
              QStringList({kTipicas, "3.600,50", "3.724,75", "2.900,00", "2.200,10", "1.900,00"}));
    EXPECT_EQ(linhaDe(p, *item(p, "ATENÇÃO BÁSICA")),
              QStringList({"301", "ATENÇÃO BÁSICA", "3.500,50", "3.624,75", "2.850,00", "2.150,10", "1.850,00"}));
    EXPECT_EQ(linhaDe(p, *item(p, "TRANSFERÊNCIAS DA UNIÃO")),
              QStringList({"05", "TRANSFERÊNCIAS DA UNIÃO", "2.000,00", "2.000,00", "1.500,00", "1.000,00", "900,00"}));
    // An earmark without a name prints its codes and sums.
    const std::vector<const rpt::TextItem *> semNome = itens(p, "000");
    ASSERT_EQ(semNome.size(), 2u); // header, then the line
    EXPECT_EQ(linhaDe(p, *semNome.front()),
              QStringList({"312", "000", "2.000,00", "2.000,00", "1.500,00", "1.000,00", "900,00"}));
    // Where a header has both code and name, the name is what is measured here; the section title
    // is a single text.
    const std::pair<QString, double> posicoes[] = {
        {kTipicas, 5.3}, {"ATENÇÃO BÁSICA", 21.2}, {"TESOURO", 28.3}, {"SAÚDE BUCAL", 45.5}};
    for (const auto &[texto, esquerda] : posicoes) {
        const rpt::TextItem *t = item(p, texto);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->rect.left(), esquerda + kMargem, 0.01) << texto.toStdString();
        EXPECT_TRUE(t->font.bold) << texto.toStdString();
    }
    // Each header lies above the first line it sums.
    EXPECT_LT(item(p, "SAÚDE BUCAL")->rect.top(), itens(p, "Serviços").front()->rect.top());
}

TEST(LayoutQuadro3, EachSectionStartsAPageUnderTheFrameAndTheColumnHeadings)
{
    const rpt::Document doc = relatorioDe(3, tabelaQ3(despesas()));
    ASSERT_EQ(doc.pages.size(), 2u);
    for (size_t n = 0; n < doc.pages.size(); ++n) {
        SCOPED_TRACE(n);
        const rpt::Page &p = doc.pages[n];
        const QStringList t = textos(p);
        for (const char *esperado :
             {"Anexo III", "Despesas com Saúde",
              "Despesas Orçamentárias com Recursos Próprios e Vinculados, do Exercício e de Exercícios Anteriores",
              "Classificação Econômica", "Despesas com Saúde  -  (Layout de acordo com Quadro 3 - AUDESP)"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
        EXPECT_TRUE(t.contains(QStringLiteral("Página %1 de 2").arg(n + 1)));
        // The first page holds only the typical section and the second only the atypical one,
        // although both would need few lines. The total closes the report, so it appears on the
        // last page alone.
        EXPECT_EQ(t.contains(kTipicas), n == 0);
        EXPECT_EQ(t.contains(kAtipicas), n == 1);
        EXPECT_EQ(t.contains("TOTAL:"), n == 1);

        const rpt::TextItem *funcao = itens(p, "Função").front();
        EXPECT_EQ(linhaDe(p, *funcao), QStringList({"Função", "Sub", "Fonte", "Aplic.", "Dotação", "Dotação", "Despesa",
                                                    "Despesa", "Despesa"}));
        // "Função" stands in both heading lines, so the lower line is found by "Recurso" instead.
        const rpt::TextItem *segunda = item(p, "Recurso");
        EXPECT_EQ(linhaDe(p, *segunda), QStringList({"Função", "Recurso", "Cód.", "Inicial", "Atualizada", "Empenhada",
                                                     "Liquidada", "Paga"}));
        // The two heading lines are 4.2 mm apart.
        EXPECT_NEAR(segunda->rect.top() - funcao->rect.top(), 38.6 - 34.4, 0.01);
        EXPECT_NEAR(item(p, "Classificação Econômica")->rect.left(), 62.4 + kMargem, 0.01);
        const QString segundas[] = {"Inicial", "Atualizada", "Empenhada", "Liquidada", "Paga"};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(item(p, segundas[i])->rect.right(), kDireitas[i] + kMargem, 0.01) << i;
        // The headings' rule closes the page header; the body opens under it.
        double regraTitulos = 0.0;
        // Takes the lowest rule above the body, so the check does not depend on how many rules the
        // page header has.
        for (double topo : regras(p))
            if (topo < kTopoCorpo)
                regraTitulos = std::max(regraTitulos, topo);
        EXPECT_GT(regraTitulos, segunda->rect.bottom());
        EXPECT_GT(linhasDoCorpo(p).front().topo, regraTitulos);
    }
}

TEST(LayoutQuadro3, DetailLinePrintsCodesNameAndAmountsNegativeOnesWithALeadingMinus)
{
    const rpt::Document doc = relatorioDe(3, tabelaQ3(despesas()));
    const rpt::Page &p = doc.pages.front();
    const rpt::TextItem *nome = itens(p, "Serviços").front();
    ASSERT_NE(nome, nullptr);
    // The initial amount of zero prints as 0,00, and the negative one keeps its sign ahead of the
    // digits.
    EXPECT_EQ(linhaDe(p, *nome), QStringList({"10", "301", "01", "310", "002", "3.3.90.39.00", "-", "Serviços", "0,00",
                                              "-25,50", "150,00", "150,00", "150,00"}));
    EXPECT_FALSE(nome->font.bold);
    EXPECT_NEAR(nome->rect.left(), 65.9 + kMargem, 0.01);
    EXPECT_NEAR(item(p, "3.3.90.39.00")->rect.left(), 46.0 + kMargem, 0.01);
    const rpt::TextItem *negativo = item(p, "-25,50");
    EXPECT_EQ(negativo->align, rpt::Align::Right);
    // Index 1 is the updated appropriation; the minus sign must not push the amount past the
    // column's right end.
    EXPECT_NEAR(negativo->rect.right(), kDireitas[1] + kMargem, 0.01);
}

TEST(LayoutQuadro3, EverySecondDetailLineIsShadedGreyAcrossPages)
{
    const rpt::Document doc = relatorioDe(3, tabelaQ3(despesas()));
    int numero = 0;
    std::vector<int> sombreadas;
    for (const rpt::Page &p : doc.pages) {
        std::vector<double> faixas;
        for (const rpt::Item &i : p.items)
            if (const auto *s = std::get_if<rpt::ShapeItem>(&i)) {
                // Applies to every shape on the page, so a shape drawn for another purpose would
                // fail here as well.
                EXPECT_EQ(s->fill, QColor(233, 233, 233));
                EXPECT_FALSE(s->outline.isValid());
                EXPECT_NEAR(s->rect.width(), 273.3, 0.01);
                faixas.push_back(s->rect.top());
            }
        for (const LinhaImpressa &l : linhasDoCorpo(p)) {
            if (!linhaDeDetalhe(l))
                continue;
            ++numero;
            // A band shades a line if it starts above the text and its 4.0 mm reach past the first
            // 3.0 mm of it; the tiny addition absorbs rounding. Header lines are skipped above and
            // do not count in the alternation.
            for (double topo : faixas)
                if (topo < l.topo && l.topo + 3.0 < topo + 4.0 + 1e-6)
                    sombreadas.push_back(numero);
        }
    }
    // All six rows must have been recognised, or the numbers of the shaded lines would mean
    // nothing.
    EXPECT_EQ(numero, 6);
    EXPECT_EQ(sombreadas, (std::vector<int>{2, 4, 6}));
}

} // namespace
