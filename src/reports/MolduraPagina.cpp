/*
 * Fills the page header and footer that surround a Quadro's body. Client data comes through fields
 * bound to the one-row source, not to the report's main data. Texts set or extended later
 * (ppPeriodo, ppUnidade, ppLabelVersao) are placed as named elements, which TdmRelatorioQuadro
 * looks up by those names.
 */
#include "MolduraPagina.h"

#include "EstiloQuadros.h"

namespace {

// Right end of the client region's right-aligned labels.
constexpr double kDireitaRegiao = 277.5;
constexpr double kTopoLinhaCgc = 15.6;

// Top of a text of `pontos` whose baseline meets that of a text of `pontosReferencia` at
// `topoReferencia`: the ascent of the report faces is close to 0.89 of the point size.
double topoNaMesmaLinha(double topoReferencia, double pontosReferencia, double pontos)
{
    // Larger type starts higher: a 9 pt text beside an 8 pt one at 15.6 gets 15.6 - 0.89 * 25.4 /
    // 72, about 15.29 mm.
    return topoReferencia + (pontosReferencia - pontos) * 0.89 * 25.4 / 72.0;
}

void montaRegiaoCliente(rpt::Band &cabecalho, const QString &anexo, const rpt::DataSource &cliente)
{
    cabecalho.add(rpt::pictureField({18.5, 2.9, 18.0, 17.5}, QStringLiteral("LOGO"), &cliente));
    cabecalho.add(rpt::field({42.1, 3.7, 235.5, 5.6}, QStringLiteral("CLNT1"),
                             {rpt::Font{QStringLiteral("Draft 10cpi"), 12.0, true}}, {}, &cliente));
    cabecalho.add(rpt::field({42.1, 9.8, 200.0, 3.6}, QStringLiteral("ENDERE"), roman(), {}, &cliente));
    cabecalho.add(rpt::text({250.0, 9.8, kDireitaRegiao - 250.0, 3.6}, anexo,
                            {rpt::Font{QStringLiteral("Courier New"), 8.0}, rpt::Align::Right}));
    cabecalho.add(rpt::field({42.1, kTopoLinhaCgc, 40.0, 3.6}, QStringLiteral("CGC"), roman(), {}, &cliente));
    cabecalho.add(rpt::text({83.3, kTopoLinhaCgc, 23.5, 3.6}, QStringLiteral("Saúde Exercício:"), roman()));
    cabecalho.add(rpt::field({107.2, kTopoLinhaCgc, 15.0, 3.6}, QStringLiteral("MEXER"), roman(), {}, &cliente));
    const double topoPeriodo = topoNaMesmaLinha(kTopoLinhaCgc, 8.0, 9.0);
    // Empty until the period is known; the width is reckoned back from kDireitaRegiao, so the
    // right edge stays at 277.5.
    cabecalho.add(rpt::text({224.1, topoPeriodo, kDireitaRegiao - 224.1, 4.0}, QString(),
                            roman(9.0, false, rpt::Align::Right)))
        .named(QStringLiteral("ppPeriodo"));
}

// A line of text with the usual leading: 1.2 times the point size, in millimetres.
double alturaLinha(const rpt::Font &fonte)
{
    // A 10 pt font gives 10 * 1.2 * 25.4 / 72, about 4.23 mm.
    return fonte.pointSize * 1.2 * 25.4 / 72.0;
}

void montaTitulo(rpt::Band &cabecalho, const TituloQuadro &titulo)
{
    for (const double topo : titulo.regras)
        cabecalho.add(rpt::hline(titulo.esquerda, topo, titulo.largura));
    for (const LinhaTitulo &linha : titulo.linhas)
        cabecalho.add(rpt::text({titulo.esquerda, linha.topo, titulo.largura, alturaLinha(linha.fonte)}, linha.texto,
                                {linha.fonte, rpt::Align::Center}));
    const double direita = titulo.esquerda + titulo.largura;
    // front() needs at least one title line; on an empty list it is undefined behaviour.
    const LinhaTitulo &primeira = titulo.linhas.front();
    const double topo = topoNaMesmaLinha(primeira.topo, primeira.fonte.pointSize, 8.0);
    // Its box is the last 20 mm of the title's span, shifted so that 8 pt type shares the first
    // line's baseline.
    cabecalho.add(rpt::text({direita - 20.0, topo, 20.0, 3.6}, QString(), roman(8.0, false, rpt::Align::Right)))
        .named(QStringLiteral("ppUnidade"));
    // Sets the height for the client region too, so alturaCabecalho must cover both.
    cabecalho.height = titulo.alturaCabecalho;
}

void montaRodape(rpt::Band &rodape, const QString &textoLayout)
{
    rodape.height = 17.7;
    rodape.add(rpt::hline(5.3, 6.9, 273.3));
    rodape.add(rpt::text({5.3, 7.9, 250.0, 3.6}, textoLayout, roman())).named(QStringLiteral("ppLabelVersao"));
    // Ends at 258.6 + 20.0 = 278.6, level with the rule's end at 5.3 + 273.3.
    rodape.add(rpt::system({258.6, 7.9, 20.0, 3.6}, rpt::SystemValue::PageNofM, roman(8.0, false, rpt::Align::Right)));
}

} // namespace

void MontaMoldura(rpt::Report &relatorio, const MolduraQuadro &moldura, const rpt::DataSource &cliente)
{
    montaRegiaoCliente(relatorio.pageHeader, moldura.anexo, cliente);
    montaTitulo(relatorio.pageHeader, moldura.titulo);
    montaRodape(relatorio.pageFooter, moldura.textoLayout);
}
