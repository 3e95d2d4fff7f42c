#pragma once

#include "ReportLayout.h"

#include <QString>
#include <vector>

// One line of a report's title, between the title's rules.
struct LinhaTitulo
{
    QString texto;
    double topo;   // mm from the top of the page header
    rpt::Font fonte;
};

// The title block under the client region: its lines centred over [esquerda, esquerda + largura],
// rules across the same span, and the value-scale label ppUnidade right-aligned at the span's
// right end on the first line.
struct TituloQuadro
{
    double esquerda;
    double largura;
    std::vector<LinhaTitulo> linhas;
    std::vector<double> regras; // tops of the rules
    double alturaCabecalho;     // of the whole page header
};

// What each Quadro puts into the page frame the four reports share.
struct MolduraQuadro
{
    QString anexo;       // "Anexo I", at the right of the address line
    TituloQuadro titulo;
    QString textoLayout; // ppLabelVersao's caption; the screen appends the version to it
};

// The shared page frame: the page header (logo, entity, address, tax number, "Saúde Exercício:"
// with the fiscal year, the period label ppPeriodo, the annex label, then the title with ppUnidade)
// and the page footer (rule, ppLabelVersao, "Página N de M"). `cliente` is the one-row source of
// FonteCliente; it must outlive the report.
void MontaMoldura(rpt::Report &relatorio, const MolduraQuadro &moldura, const rpt::DataSource &cliente);
