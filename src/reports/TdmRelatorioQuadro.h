#pragma once

#include "DiferencasQuadro.h"
#include "FigurasDoDocumento.h"
#include "FonteTabela.h"
#include "ListDataSource.h"
#include "MemTable.h"
#include "ParametrosExecucao.h"
#include "ReportDocument.h"
#include "TdmBase.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class FabricaTelaEspera;
class Tdm;

namespace rpt {
class ReportSink;
}

// The report data module of a Quadro: its result tables, the data sources offered to the report,
// the report `Relatorio` and the report run `imprime`. One mechanism for every Quadro; what sets
// one apart is its DiferencasQuadro. Owns its tables and report, so a Quadro's result lives as
// long as the module (that is, as long as its screen).
class TdmRelatorioQuadro : public TdmBase
{
public:
    // `principal` is the main data module whose connection, client record and logo the run uses;
    // it must outlive this module.
    TdmRelatorioQuadro(const DiferencasQuadro &diferencas, Tdm &principal);

    // The value-scale choice copied from the screen: 0 for "R$1", 1 for "R$1000".
    int grUnidIndex = 0;
    std::optional<Instrucoes> instrucoes; // the configured ones when absent
    // The drill-down given to each document (the screens make it); without it the document offers
    // none.
    RastreioDoDocumento rastreio;

    // The report run. False when the journal does not reach the month of `dataFimDate`: MsgErro
    // then holds the refusal and ComponenteFocus "evDataFim", the tables keep the previous run's
    // rows and nothing is presented. Otherwise the tables are computed again, the period texts
    // (as the screen shows them) go into the header, and the report is handed to `saida`. Only the
    // end date bounds the computation, as one long operation of `espera`; the report is handed to
    // `saida` after it, on the caller's thread. Database and report faults propagate, the wait
    // screen released on the way out.
    bool imprime(const QString &dataIniText, const QString &dataFimText, const QDate &dataIniDate,
                 const QDate &dataFimDate, FabricaTelaEspera &espera, rpt::ReportSink &saida);

    // A result table by its name (cdsQ1, cdsQ2, ...); throws std::invalid_argument for another.
    mem::MemTable &tabela(const QString &nome);

    rpt::Report &Relatorio() { return m_relatorio; }
    // Appends the program's version text (VersaoPlanilha) to the footer label ppLabelVersao, as
    // the screen does once when it is shown.
    void acrescentaVersao(const QString &versao);
    rpt::Element &ppLabelVersao();
    rpt::Element &ppPeriodo();
    rpt::Element &ppUnidade();

private:
    // The computing half of imprime: the report's pages, or nothing when the period is refused.
    std::optional<rpt::Document> documentoDoPeriodo(const QString &dataIniText, const QString &dataFimText,
                                                    const QDate &dataFimDate, FabricaTelaEspera &espera);
    // Before the report is generated: the value-scale label.
    void RelatorioBeforePrint();
    std::vector<mem::MemTable *> tabelas() const;

    const DiferencasQuadro &m_diferencas;
    Tdm &m_principal;
    std::vector<QString> m_nomes;
    std::vector<std::unique_ptr<mem::MemTable>> m_tabelas;
    std::vector<std::unique_ptr<FonteTabela>> m_fontes; // the report's pipelines over the tables
    rpt::ListDataSource m_cliente;                        // client record and logo, read by each run
    rpt::Report m_relatorio;
};
