/*
 * Lays out Quadro 3 as nested groups whose headers carry sums, around one line per expense. The
 * column captions go into the page header instead of a group header, so they do not depend on any
 * group break. One table, kColunas, drives captions, amounts and sums alike, so a column is moved
 * or replaced in one place. The shading of the lines keeps its state in the layout itself, flipped
 * as each line is about to print.
 */
#include "LayoutQuadro3.h"

#include "EstiloQuadros.h"

#include <array>

namespace {

// One amount column: the field to print or sum, its caption in two lines and its left edge. The
// width is common to all of them.
struct ColunaDespesa
{
    const char *campo;
    const char *primeiraLinha;
    const char *segundaLinha;
    double esquerda;
};

// Headings end at the right edge of their column, as the amounts do.
const std::array<ColunaDespesa, 5> kColunas = {{
    {"INICIAL", "Dotação", "Inicial", 170.4},
    {"ATUALIZADO", "Dotação", "Atualizada", 191.8},
    {"EMPENHADO", "Despesa", "Empenhada", 213.3},
    {"LIQUIDADO", "Despesa", "Liquidada", 235.5},
    {"PAGO", "Despesa", "Paga", 257.2},
}};
// Must stay below the smallest distance between two left edges, 191.8 - 170.4 = 21.4, or
// neighbouring columns would overlap. The last one ends at 257.2 + 20.3 = 277.5, inside the rules,
// which end at 278.6.
constexpr double kLarguraValor = 20.3;

constexpr double kEsquerda = 5.3;
constexpr double kLargura = 273.3;
constexpr double kAlturaTexto = 3.6;
// Both tops count from the start of the page header, which has the report title above them. The
// second line ends at 38.6 + 3.6 = 42.2, just above the closing rule at 42.5.
constexpr double kTopoPrimeiraLinha = 34.4;
constexpr double kTopoSegundaLinha = 38.6;

QRectF caixa(double esquerda, double topo, double largura)
{
    return {esquerda, topo, largura, kAlturaTexto};
}

QRectF caixaValor(const ColunaDespesa &coluna, double topo)
{
    return caixa(coluna.esquerda, topo, kLarguraValor);
}

rpt::Element campo(double esquerda, double topo, double largura, const char *nome, bool negrito = false)
{
    return rpt::field(caixa(esquerda, topo, largura), QString::fromLatin1(nome), roman(8.0, negrito));
}

// The caller's band decides the scope: in a group header the rows of that group, in the summary
// all rows. The top must be that of the band's other texts, so that they print on one line.
void adicionaSomas(rpt::Band &banda, double topo)
{
    for (const ColunaDespesa &c : kColunas)
        banda.add(rpt::sum(caixaValor(c, topo), QString::fromLatin1(c.campo), estiloValor(true), kFormatoValor));
}

// The two heading lines under the title, on every page, with the rule that closes them.
void montaTitulosColunas(rpt::Band &cabecalho)
{
    struct Titulo
    {
        const char *texto;
        double esquerda, topo, largura;
    };
    // Captions in two lines are two entries with the same left edge, such as "Sub" over "Função"
    // at 16.9. Some boxes are wider than the gap to the next caption, so a longer text could run
    // into its neighbour.
    const Titulo classificacao[] = {
        {"Função", 5.3, kTopoPrimeiraLinha, 15.9},  {"Sub", 16.9, kTopoPrimeiraLinha, 15.3},
        {"Função", 16.9, kTopoSegundaLinha, 11.6},  {"Fonte", 28.3, kTopoPrimeiraLinha, 12.2},
        {"Recurso", 28.3, kTopoSegundaLinha, 15.9}, {"Aplic.", 42.1, kTopoPrimeiraLinha, 12.2},
        {"Cód.", 42.1, kTopoSegundaLinha, 10.8},    {"Classificação Econômica", 62.4, 36.8, 52.4},
    };
    for (const Titulo &t : classificacao)
        cabecalho.add(rpt::text(caixa(t.esquerda, t.topo, t.largura), QString::fromUtf8(t.texto), roman(8.0, true)));
    for (const ColunaDespesa &c : kColunas) {
        cabecalho.add(rpt::text(caixaValor(c, kTopoPrimeiraLinha), QString::fromUtf8(c.primeiraLinha), estiloValor(true)));
        cabecalho.add(rpt::text(caixaValor(c, kTopoSegundaLinha), QString::fromUtf8(c.segundaLinha), estiloValor(true)));
    }
    // Quadro 3's entry in DiferencasQuadro.cpp has 43.1 as its last measure, just below this rule;
    // moving the rule down means checking that value.
    cabecalho.add(rpt::hline(kEsquerda, 42.5, kLargura));
}

void montaDetalhe(rpt::Band &detalhe)
{
    detalhe.height = 4.5;
    // Added ahead of the texts, which must stay readable over it. It spans 0.25 to 4.25 and the
    // texts 0.45 to 4.05, so they lie wholly inside the grey. The name is how the hook below finds
    // it.
    detalhe.add(rpt::shape({kEsquerda, 0.25, kLargura, 4.0}, QColor(233, 233, 233))).named(QStringLiteral("ppShape2"));
    constexpr double topo = 0.45;
    detalhe.add(campo(5.3, topo, 5.8, "FUNCAO"));
    detalhe.add(campo(12.4, topo, 7.7, "SUBFUNCAO"));
    detalhe.add(campo(20.6, topo, 5.8, "FONGRUPO"));
    detalhe.add(campo(28.3, topo, 7.7, "VINGRUPO"));
    detalhe.add(campo(36.8, topo, 7.7, "VINCODIGO"));
    detalhe.add(campo(46.0, topo, 18.3, "CATEC"));
    detalhe.add(rpt::text(caixa(64.3, topo, 1.1), QStringLiteral("-"), roman()));
    // Ends at 65.9 + 103.5 = 169.4, leaving 1.0 before the first amount column at 170.4.
    detalhe.add(campo(65.9, topo, 103.5, "NOME"));
    for (const ColunaDespesa &c : kColunas)
        detalhe.add(rpt::field(caixaValor(c, topo), QString::fromLatin1(c.campo), estiloValor(), kFormatoValor));
    // The grey band alternates: every second line is shaded.
    detalhe.beforePrint = [](rpt::BandContext &linha) {
        // The flip relies on what the previous line left, not on a row number, and group breaks do
        // not reset it. The hook must therefore run once per line: a second run would undo the
        // first.
        rpt::Element &faixa = linha.element(QStringLiteral("ppShape2"));
        faixa.visible = !faixa.visible;
    };
}

} // namespace

void MontaCorpoQuadro3(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas)
{
    // The list must not be empty, as front() needs a first table.
    relatorio.data = tabelas.front();
    // The band belongs to the report and the captions are added to whatever it already holds; its
    // height is not set here.
    montaTitulosColunas(relatorio.pageHeader);

    rpt::Group &secao = relatorio.addGroup(QStringLiteral("QUADRO"));
    secao.startNewPage = true;
    // Room for one line: text from 0.6 to 4.2. The other headers follow the same pattern, with
    // tops of 0.05 in 3.7 and 0.45 in 4.5.
    secao.header.height = 4.8;
    secao.header.add(campo(5.3, 0.6, 163.2, "TITULO", true));
    adicionaSomas(secao.header, 0.6);

    rpt::Group &subfuncao = relatorio.addGroup(QStringLiteral("SUBFUNCAO"));
    subfuncao.header.height = 3.7;
    subfuncao.header.add(campo(12.4, 0.05, 7.4, "SUBFUNCAO", true));
    subfuncao.header.add(campo(21.2, 0.05, 147.4, "FUNCAONOME", true));
    adicionaSomas(subfuncao.header, 0.05);

    rpt::Group &fonte = relatorio.addGroup(QStringLiteral("FONGRUPO"));
    // Holds the header, which already shows the sums, together with the lines they add up.
    fonte.keepTogether = true;
    fonte.header.height = 4.5;
    fonte.header.add(campo(20.6, 0.45, 6.3, "FONGRUPO", true));
    fonte.header.add(campo(28.3, 0.45, 140.2, "FONGRUPODESC", true));
    adicionaSomas(fonte.header, 0.45);

    // Has nothing to print but is needed for the breaks: when VINGRUPO changes and VINCODIGO does
    // not, it makes the code group start again, with a sum of its own.
    relatorio.addGroup(QStringLiteral("VINGRUPO"));

    rpt::Group &codigo = relatorio.addGroup(QStringLiteral("VINCODIGO"));
    codigo.header.height = 3.7;
    // Shown along with the code because the VINGRUPO group prints nothing itself.
    codigo.header.add(campo(28.3, 0.05, 7.4, "VINGRUPO", true));
    codigo.header.add(campo(36.8, 0.05, 7.7, "VINCODIGO", true));
    // Stops short of the first amount column, which the sum of the group takes.
    codigo.header.add(campo(45.5, 0.05, kColunas.front().esquerda - 1.0 - 45.5, "VINCODIGONOME", true));
    adicionaSomas(codigo.header, 0.05);

    montaDetalhe(relatorio.detail);

    rpt::Band &resumo = relatorio.summary;
    // The total line ends at 1.6 + 3.6 = 5.2; the remaining height stays blank below it.
    resumo.height = 13.2;
    resumo.add(rpt::hline(kEsquerda, 0.8, kLargura));
    resumo.add(rpt::text(caixa(kEsquerda, 1.6, 30.0), QStringLiteral("TOTAL:"), roman(8.0, true)));
    adicionaSomas(resumo, 1.6);
}
