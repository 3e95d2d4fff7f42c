/*
 * Assembles a report in a fixed order: document title, page frame, then the body through the
 * Quadro's montaCorpo function.
 */
#include "RelatorioQuadro.h"

#include <QStringList>

rpt::Report MontaRelatorioQuadro(const DiferencasQuadro &diferencas, const std::vector<const rpt::DataSource *> &tabelas,
                                 const rpt::DataSource &cliente)
{
    rpt::Report relatorio;
    QStringList titulo;
    for (const LinhaTitulo &linha : diferencas.moldura.titulo.linhas)
        titulo << linha.texto;
    // Two title lines A and B give "A - B".
    relatorio.documentTitle = titulo.join(QStringLiteral(" - "));
    MontaMoldura(relatorio, diferencas.moldura, cliente);
    diferencas.montaCorpo(relatorio, tabelas);
    return relatorio;
}
