/*
 * Lays out Quadro 2 as five nested groups around one line per revenue. The groups are added from
 * the outermost in, matching the row order of the table, since a group breaks when its field
 * changes between neighbouring rows. The same kValores positions serve captions, amounts and sums
 * at every level, which keeps all figures in three straight columns. The block label is the one
 * text decided while printing, by a hook that finds its element by name.
 */
#include "LayoutQuadro2.h"

#include "ColunasValor.h"
#include "EstiloQuadros.h"

namespace {

// Captions, amounts and sums end at the same right edge, so the figures stand under their caption.
const PosicoesValores kValores = {{{182.0, 28.8}, {212.5, 28.8}, {242.4, 26.7}}};

constexpr double kEsquerda = 18.8;
// The last amount column ends at 242.4 + 26.7 = 269.1, just inside the rules drawn with this
// width.
constexpr double kLargura = 251.3; // to 270.1, the title's right end
constexpr double kAlturaTexto = 3.6;

QRectF caixa(double esquerda, double topo, double largura)
{
    return {esquerda, topo, largura, kAlturaTexto};
}

// The top is fixed at 0.2, the same one given to the sums of the headers that use it, so codes,
// names and sums share one line. The text ends at 3.8, within their height of 4.2.
rpt::Element campoNegrito(double esquerda, double largura, const char *campo)
{
    return rpt::field(caixa(esquerda, 0.2, largura), QString::fromLatin1(campo), roman(8.0, true));
}

void montaGrupoQuadro(rpt::Group &quadro)
{
    // The two settings work together: each block starts on a new page, and a block that runs over
    // repeats its captions on the next one.
    quadro.startNewPage = true;
    quadro.reprintHeader = true;
    rpt::Band &cabecalho = quadro.header;
    cabecalho.height = 15.2;
    cabecalho.add(rpt::text(caixa(19.6, 1.0, 13.0), QStringLiteral("Fonte"), roman(8.0, true)));
    cabecalho.add(rpt::text(caixa(19.6, 4.6, 13.0), QStringLiteral("Recurso"), roman(8.0, true)));
    cabecalho.add(rpt::text(caixa(33.1, 1.0, 10.9), QStringLiteral("Cód."), roman(8.0, true)));
    cabecalho.add(rpt::text(caixa(33.1, 4.6, 10.9), QStringLiteral("Aplic."), roman(8.0, true)));
    // A single-line caption, set at 2.8, midway between the two caption lines at 1.0 and 4.6.
    cabecalho.add(rpt::text(caixa(44.5, 2.8, 120.0), QStringLiteral("Classificação Econômica da Receita"),
                            roman(8.0, true)));
    AdicionaTitulosValores(cabecalho, kValores, 1.0, 4.6);
    cabecalho.add(rpt::hline(kEsquerda, 9.0, kLargura));
    // Starts empty and is filled by the hook below, which looks it up by this name; rename both
    // together. The box spans the full width so that the text is centred between the rules at 9.0
    // and 14.2.
    cabecalho.add(rpt::text({kEsquerda, 9.7, kLargura, 4.0}, QString(), roman(9.0, true, rpt::Align::Center)))
        .named(QStringLiteral("ppLblTitulo"));
    cabecalho.add(rpt::hline(kEsquerda, 14.2, kLargura));
    // Only block 1 has a label; any other block keeps the text the label had.
    cabecalho.beforePrint = [](rpt::BandContext &banda) {
        if (banda.value(QStringLiteral("QUADRO")).toString() == QLatin1String("1"))
            banda.element(QStringLiteral("ppLblTitulo")).setText(QStringLiteral("RECEITAS VINCULADAS"));
    };

    rpt::Band &rodape = quadro.footer;
    rodape.height = 4.6;
    rodape.add(rpt::text(caixa(19.6, 0.6, 80.0), QStringLiteral("SUBTOTAL DAS RECEITAS"), roman(8.0, true)));
    // Being in the footer of the QUADRO group, these sums cover one block; those of the summary
    // band cover every block.
    AdicionaSomas(rodape, kValores, 0.6);
}

} // namespace

void MontaCorpoQuadro2(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas)
{
    // The list must have a first table; front() is not valid on an empty one.
    relatorio.data = tabelas.front();

    montaGrupoQuadro(relatorio.addGroup(QStringLiteral("QUADRO")));

    // Prints the section title alone, without sums.
    rpt::Group &titulo = relatorio.addGroup(QStringLiteral("TITULO"));
    titulo.header.height = 4.6;
    titulo.header.add(rpt::field(caixa(19.6, 0.6, 150.0), QStringLiteral("TITULO"), roman(8.0, true)));

    rpt::Group &fonte = relatorio.addGroup(QStringLiteral("FONGRUPO"));
    // Asks for the group to stay whole, so that its header with the sums is not parted from its
    // lines.
    fonte.keepTogether = true;
    fonte.header.height = 4.2;
    fonte.header.add(campoNegrito(19.6, 8.7, "FONGRUPO"));
    fonte.header.add(campoNegrito(28.3, 151.0, "FONGRUPODESC"));
    AdicionaSomas(fonte.header, kValores, 0.2);

    // Without this level, a change of VINGRUPO from 1 to 2 with VINCODIGO still 10 would not end
    // the inner group, and the rows of both would be added into one sum.
    relatorio.addGroup(QStringLiteral("VINGRUPO"));

    rpt::Group &codigo = relatorio.addGroup(QStringLiteral("VINCODIGO"));
    codigo.header.height = 4.2;
    // VINGRUPO is printed here because its own group has no band to show it.
    codigo.header.add(campoNegrito(28.3, 8.5, "VINGRUPO"));
    codigo.header.add(campoNegrito(36.8, 9.2, "VINCODIGO"));
    codigo.header.add(campoNegrito(46.0, 133.5, "VINCODIGONOME"));
    AdicionaSomas(codigo.header, kValores, 0.2);

    rpt::Band &detalhe = relatorio.detail;
    detalhe.height = 4.2;
    // The codes repeat on every line in regular weight. VINGRUPO, VINCODIGO and the text after
    // them start at 28.3, 36.8 and 46.0, the same left edges as in the header of the code group.
    detalhe.add(rpt::field(caixa(21.2, 0.2, 5.8), QStringLiteral("FONGRUPO"), roman()));
    detalhe.add(rpt::field(caixa(28.3, 0.2, 7.7), QStringLiteral("VINGRUPO"), roman()));
    detalhe.add(rpt::field(caixa(36.8, 0.2, 7.7), QStringLiteral("VINCODIGO"), roman()));
    detalhe.add(rpt::field(caixa(46.0, 0.2, 16.1), QStringLiteral("CODRE"), roman()));
    detalhe.add(rpt::text(caixa(61.9, 0.2, 1.6), QStringLiteral("-"), roman()));
    // Ends at 63.5 + 116.7 = 180.2, short of the first amount column at 182.0; a wider box would
    // run into it.
    detalhe.add(rpt::field(caixa(63.5, 0.2, 116.7), QStringLiteral("NOMRE"), roman()));
    AdicionaValores(detalhe, kValores, 0.2);

    rpt::Band &resumo = relatorio.summary;
    resumo.height = 5.6;
    resumo.add(rpt::hline(kEsquerda, 0.6, kLargura));
    resumo.add(rpt::text(caixa(19.3, 1.4, 30.0), QStringLiteral("TOTAL:"), roman(8.0, true)));
    AdicionaSomas(resumo, kValores, 1.4);
}
