/*
 * Lays out the Quadro 5 body as bands of fields, texts and rules placed in millimetres.
 * MontaCorpoQuadro5 binds the third table as main data, nests the groups, and puts two
 * sub-reports, built by blocoReceitas and blocoMinimo over the other two tables, into the
 * outermost header. The expense heading and the detail line both walk kColunas, so a column's
 * captions, amount and percentage stay aligned. The report keeps the source pointers, so the
 * tables must outlive it.
 */
#include "LayoutQuadro5.h"

#include "EstiloQuadros.h"

#include <array>
#include <memory>

namespace {

const QString kFormatoPercentual = QStringLiteral("0.00 %");

constexpr double kAlturaTexto = 3.6;
constexpr double kEsquerda = 5.3;
constexpr double kLargura = 273.3;

QRectF caixa(double esquerda, double topo, double largura, double altura = kAlturaTexto)
{
    return {esquerda, topo, largura, altura};
}

// A rule at the foot of a box that starts at `topo`, as the layout places the underlines.
rpt::Element regraAoPe(double esquerda, double topo, double largura, double altura, double espessura)
{
    // The rule runs at topo + altura: 2.1 and 2.4 put it at 4.5 mm.
    return rpt::line(caixa(esquerda, topo, largura, altura), rpt::Edge::Bottom, espessura);
}

// The title of a block, 9 pt bold centred, underlined by a thick rule.
void tituloBloco(rpt::Band &banda, double larguraTitulo, double larguraRegra)
{
    banda.add(rpt::field(caixa(8.7, 0.0, larguraTitulo, 4.0), QStringLiteral("GRUPO"),
                         roman(9.0, true, rpt::Align::Center)));
    banda.add(regraAoPe(7.9, 2.1, larguraRegra, 2.4, 1.5));
}

// The block carries its own data and group, apart from the main report's. Heading, amounts and
// total share a right edge: for VALOR1, 65.6 + 31.5, 70.4 + 26.7 and 70.9 + 26.2 all give 97.1 mm,
// so moving one means moving the others.
std::shared_ptr<rpt::Report> blocoReceitas(const rpt::DataSource *cdsQ5A)
{
    auto bloco = std::make_shared<rpt::Report>();
    bloco->data = cdsQ5A;
    rpt::Group &grupo = bloco->addGroup(QStringLiteral("GRUPO"));
    rpt::Band &cabecalho = grupo.header;
    cabecalho.height = 12.4;
    tituloBloco(cabecalho, 116.7, 118.0);
    cabecalho.add(rpt::text(caixa(65.6, 5.3, 31.5), QStringLiteral("Previsão Atualizada"), estiloValor()));
    cabecalho.add(rpt::text(caixa(99.0, 5.3, 25.7), QStringLiteral("Arrecadação"), estiloValor()));
    cabecalho.add(rpt::text(caixa(99.0, 8.7, 25.7), QStringLiteral("até o Período"), estiloValor()));
    cabecalho.add(regraAoPe(69.1, 11.1, 56.6, 1.0, 0.75));

    bloco->detail.height = 3.4;
    bloco->detail.add(rpt::field(caixa(8.5, 0.0, 61.1, 3.4), QStringLiteral("TITULO"), roman()));
    bloco->detail.add(rpt::field(caixa(70.4, 0.0, 26.7, 3.4), QStringLiteral("VALOR1"), estiloValor(), kFormatoValor));
    bloco->detail.add(rpt::field(caixa(97.9, 0.0, 26.7, 3.4), QStringLiteral("VALOR2"), estiloValor(), kFormatoValor));

    // The footer rule spans the same 69.1 to 125.7 mm as the heading's, closing both amount
    // columns before the totals.
    rpt::Band &rodape = grupo.footer;
    rodape.height = 7.9;
    rodape.add(rpt::hline(69.1, 0.3, 56.6));
    rodape.add(rpt::text(caixa(8.5, 1.1, 20.0), QStringLiteral("Total"), roman(8.0, true)));
    rodape.add(rpt::sum(caixa(70.9, 1.1, 26.2), QStringLiteral("VALOR1"), estiloValor(true), kFormatoValor));
    rodape.add(rpt::sum(caixa(98.4, 1.1, 26.2), QStringLiteral("VALOR2"), estiloValor(true), kFormatoValor));
    return bloco;
}

std::shared_ptr<rpt::Report> blocoMinimo(const rpt::DataSource *cdsQ5B)
{
    auto bloco = std::make_shared<rpt::Report>();
    bloco->data = cdsQ5B;
    rpt::Group &grupo = bloco->addGroup(QStringLiteral("GRUPO"));
    grupo.header.height = 5.6;
    tituloBloco(grupo.header, 100.5, 101.3);

    // Each row takes two lines in this 8.5 mm band: the captions come from the data (COLUNA1,
    // COLUNA2) at 0.3, and their amounts stand below at 4.2.
    rpt::Band &detalhe = bloco->detail;
    detalhe.height = 8.5;
    detalhe.add(rpt::field(caixa(7.9, 0.3, 57.1), QStringLiteral("COLUNA1"), estiloValor(true)));
    detalhe.add(rpt::field(caixa(66.9, 0.3, 41.5), QStringLiteral("COLUNA2"), estiloValor(true)));
    detalhe.add(rpt::field(caixa(8.2, 4.2, 56.9), QStringLiteral("VALOR1"), estiloValor(), kFormatoValor));
    detalhe.add(rpt::field(caixa(66.9, 4.2, 41.5), QStringLiteral("VALOR2"), estiloValor(), kFormatoValor));

    grupo.footer.height = 4.2;
    // The 15% is fixed text; nothing here computes it.
    grupo.footer.add(rpt::text(caixa(7.9, 0.8, 40.0), QStringLiteral("TOTAL (15%)"), roman(8.0, true)));
    return bloco;
}

// One amount column of the expense table, with left edges in millimetres. campo names the amount's
// field and, with _PER added, its percentage's, so DOTACAO also needs DOTACAO_PER in the data.
struct ColunaDespesa
{
    const char *campo;
    const char *primeiraLinha;
    const char *segundaLinha;
    double esquerdaTitulo;
    double esquerdaValor;
    double esquerdaPercentual;
};

// The caption box spans both amount and percentage: for DOTACAO, 93.4 + 45.5 and 124.6 + 14.3 both
// end at 138.9, just before the next column at 139.4.
const std::array<ColunaDespesa, 4> kColunas = {{
    {"DOTACAO", "Dotação Atualizada", "(para o Exercício)", 93.4, 93.4, 124.6},
    {"EMPENHADO", "Despesa Empenhada", "(até o Período)", 139.4, 139.4, 170.7},
    {"LIQUIDADO", "Despesa Liquidada", "(até o Período)", 185.5, 185.5, 216.7},
    {"PAGO", "Despesa Paga", "(até o Período)", 231.8, 232.0, 263.0},
}};
constexpr double kLarguraTitulo = 45.5;
constexpr double kLarguraValor = 30.4;
constexpr double kLarguraPercentual = 14.3;

// The heading of the expense block, below the two blocks: it lies wholly under their boxes, so
// it moves down as far as the taller block grows.
void cabecalhoDespesas(rpt::Band &banda)
{
    banda.add(rpt::hline(5.6, 13.5, kLargura));
    banda.add(rpt::text(caixa(5.6, 14.3, kLargura, 4.0), QStringLiteral("DESPESAS COM RECURSOS DA SAÚDE"),
                        roman(9.0, true, rpt::Align::Center)));
    banda.add(regraAoPe(5.6, 16.7, kLargura, 1.9, 1.5));
    for (const ColunaDespesa &c : kColunas) {
        const rpt::TextStyle titulo = roman(8.0, true, rpt::Align::Center);
        banda.add(rpt::text(caixa(c.esquerdaTitulo, 19.1, kLarguraTitulo), QString::fromUtf8(c.primeiraLinha), titulo));
        banda.add(rpt::text(caixa(c.esquerdaTitulo, 23.3, kLarguraTitulo), QString::fromUtf8(c.segundaLinha), titulo));
        // Inset by 0.4 mm at each end, so the rules of neighbouring columns do not touch.
        banda.add(rpt::hline(c.esquerdaTitulo + 0.4, 27.8, kLarguraTitulo - 0.8));
        banda.add(rpt::text(caixa(c.esquerdaValor, 28.3, kLarguraValor), QStringLiteral("Valor"), estiloValor(true)));
        banda.add(rpt::text(caixa(c.esquerdaPercentual, 28.3, kLarguraPercentual), QStringLiteral("%"), estiloValor(true)));
    }
    // Runs from the first column to the end of the last percentage, 263.0 + 14.3 = 277.3.
    banda.add(rpt::hline(93.4, 32.0, 183.9));
}

void montaDetalhe(rpt::Band &detalhe)
{
    detalhe.height = 4.2;
    detalhe.add(rpt::field(caixa(5.6, 0.3, 87.0), QStringLiteral("TITULO"), roman()));
    for (const ColunaDespesa &c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        detalhe.add(rpt::field(caixa(c.esquerdaValor, 0.3, kLarguraValor), campo, roman(8.0, false, rpt::Align::Center),
                               kFormatoValor));
        detalhe.add(rpt::field(caixa(c.esquerdaPercentual, 0.3, kLarguraPercentual), campo + QStringLiteral("_PER"),
                               estiloValor(), kFormatoPercentual));
    }
}

} // namespace

void MontaCorpoQuadro5(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas)
{
    // at() throws std::out_of_range when fewer than three tables come in, before anything is added
    // to the report.
    relatorio.data = tabelas.at(2);

    // Groups are added from the outermost to the innermost; another order would nest the breaks
    // differently.
    rpt::Group &quadro = relatorio.addGroup(QStringLiteral("QUADRO"));
    quadro.header.height = 33.9;
    quadro.header.add(rpt::subReport({0.0, 1.6, 139.7, 7.1}, blocoReceitas(tabelas.at(0))));
    // Ends at 144.7 + 133.9 = 278.6, the right end of the rules that start at kEsquerda.
    quadro.header.add(rpt::subReport({144.7, 1.6, 133.9, 7.1}, blocoMinimo(tabelas.at(1))));
    cabecalhoDespesas(quadro.header);

    rpt::Group &grupo = relatorio.addGroup(QStringLiteral("GRUPO"));
    grupo.keepTogether = true;
    grupo.header.height = 6.6;
    grupo.header.add(rpt::field(caixa(5.6, 0.8, 273.1, 4.0), QStringLiteral("GRUPO"), roman(9.0, true, rpt::Align::Center)));
    grupo.header.add(regraAoPe(kEsquerda, 2.9, kLargura, 2.6, 1.5));

    rpt::Group &subgrupo = relatorio.addGroup(QStringLiteral("SUBGRUPO"));
    subgrupo.header.height = 4.2;
    subgrupo.header.add(rpt::field(caixa(5.6, 0.0, 87.3, 4.0), QStringLiteral("SUBGRUPO"), roman(9.0, true, rpt::Align::Center)));
    subgrupo.header.add(regraAoPe(kEsquerda, 2.1, kLargura, 1.8, 0.75));
    // A blank subgroup has no heading.
    subgrupo.header.beforePrint = [](rpt::BandContext &banda) {
        // Null, empty and spaces alone count as blank. The flag is set both ways, so a hidden
        // heading does not stay hidden for the next subgroup.
        banda.setVisible(!banda.value(QStringLiteral("SUBGRUPO")).toString().trimmed().isEmpty());
    };

    montaDetalhe(relatorio.detail);
}
