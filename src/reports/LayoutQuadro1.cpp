/*
 * Lays out Quadro 1 as a single group with one line per row, every element placed by fixed
 * coordinates. The amount columns come from the shared helpers, called with the same kValores for
 * captions and values so that they stay aligned.
 */
#include "LayoutQuadro1.h"

#include "ColunasValor.h"
#include "EstiloQuadros.h"
#include "FolhasQuadro.h"

namespace {

const PosicoesValores kValores = {{{164.8, 31.0}, {197.1, 31.0}, {230.2, 31.0}}};
const QRectF kDiscriminacao(19.1, 0.0, 137.8, 3.6); // tops set per band

} // namespace

void MontaCorpoQuadro1(rpt::Report &relatorio, const std::vector<const rpt::DataSource *> &tabelas)
{
    // The table list must not be empty: front() requires a first element.
    relatorio.data = tabelas.front();

    rpt::Group &quadro = relatorio.addGroup(QStringLiteral("QUADRO"));
    quadro.startNewPage = true;
    quadro.reprintHeader = true;
    quadro.header.height = 9.8;
    quadro.header.add(rpt::text(kDiscriminacao.translated(0.0, 4.6), QStringLiteral("Discriminação"), roman(8.0, true)));
    AdicionaTitulosValores(quadro.header, kValores, 1.0, 4.6);
    quadro.header.add(rpt::hline(18.8, 8.9, 241.6));

    rpt::Band &detalhe = relatorio.detail;
    detalhe.height = 4.0;
    detalhe.add(rpt::field(kDiscriminacao.translated(0.0, 0.2), QStringLiteral("TITULO"), roman()));
    AdicionaValores(detalhe, kValores, 0.2);
    // Weight is assigned on both outcomes because the band's elements are reused from row to row;
    // setting only bold would leave later detail rows bold. It covers the amounts as well as the
    // title.
    detalhe.beforePrint = [](rpt::BandContext &linha) {
        const bool negrito = LinhaQuadro1EmNegrito(linha.value(QStringLiteral("TITULO")).toString());
        for (rpt::Element &elemento : linha.band().elements)
            elemento.style.font.bold = negrito;
    };
}
