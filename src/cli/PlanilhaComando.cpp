/*
 * Passes a Quadro's computed tables to the spreadsheet writer, after building the heading from the
 * client record, the period and the scale.
 */
#include "PlanilhaComando.h"

#include "PlanilhaRelatorio.h"
#include "Tdm.h"

void GravaPlanilhaDoComando(const OpcoesQuadros &opcoes, const QString &periodo, Tdm &base,
                            const std::vector<mem::MemTable *> &tabelas)
{
    const CabecalhoPlanilha cabecalho =
        CabecalhoPlanilhaQuadro(opcoes.quadro, base.cdsCliente(), periodo, opcoes.escala);
    GravaPlanilhaQuadro(opcoes.xlsx, cabecalho, opcoes.quadro, {tabelas.begin(), tabelas.end()});
}
