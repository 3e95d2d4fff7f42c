/*
 * Runs a Quadro and turns its result into a document. The constructor makes empty tables, sources
 * over them and a report bound to those sources; documentoDoPeriodo then fills the tables, sets
 * the labels, renders, and attaches the drill-down and spreadsheet callbacks. The report is built
 * once and reused, so each run changes the same tables, m_cliente and labels in place. imprime
 * wraps this in the wait screen and hands the document to the sink.
 */
#include "TdmRelatorioQuadro.h"

#include "EtapasExecucao.h"
#include "ExecucaoQuadro.h"
#include "FonteCliente.h"
#include "ParametroQuadro2.h"
#include "InstrucoesConfiguradas.h"
#include "PlanilhaRelatorio.h"
#include "RelatorioQuadro.h"
#include "ReportRenderer.h"
#include "ReportSink.h"
#include "Tdm.h"

#include <stdexcept>

TdmRelatorioQuadro::TdmRelatorioQuadro(const DiferencasQuadro &diferencas, Tdm &principal)
    : m_diferencas(diferencas),
      m_principal(principal),
      m_nomes(NomesTabelasQuadro(diferencas.quadro)),
      m_cliente(FonteClienteVazia())
{
    setConexao(&principal.Conexao());
    std::vector<const rpt::DataSource *> fontes;
    for (size_t i = 0; i < m_nomes.size(); ++i) {
        // Held by pointer so that a table keeps its address while m_tabelas grows; the source made
        // next refers to it.
        m_tabelas.push_back(std::make_unique<mem::MemTable>());
        m_fontes.push_back(std::make_unique<FonteTabela>(*m_tabelas.back()));
        fontes.push_back(m_fontes.back().get());
    }
    // The fields keep the address of m_cliente, so later runs assign to it and do not replace it.
    m_relatorio = MontaRelatorioQuadro(diferencas, fontes, m_cliente);
}

bool TdmRelatorioQuadro::imprime(const QString &dataIniText, const QString &dataFimText, const QDate &dataIniDate,
                                 const QDate &dataFimDate, FabricaTelaEspera &espera, rpt::ReportSink &saida)
{
    Q_UNUSED(dataIniDate); // the start is only printed, as the screen shows it
    std::optional<rpt::Document> documento;
    espera.executa([&](FabricaTelaEspera &esperaDaExecucao) {
        documento = documentoDoPeriodo(dataIniText, dataFimText, dataFimDate, esperaDaExecucao);
    });
    // Empty when the run was refused; the message is already set by then.
    if (!documento)
        return false;
    saida.present(*documento);
    return true;
}

std::optional<rpt::Document> TdmRelatorioQuadro::documentoDoPeriodo(const QString &dataIniText,
                                                                     const QString &dataFimText,
                                                                     const QDate &dataFimDate,
                                                                     FabricaTelaEspera &espera)
{
    LimparMsgs();
    // Index 0 means reais, scale 1; other indices mean 1000. RelatorioBeforePrint tests the same
    // index, so amounts and label agree.
    const PedidoQuadro pedido{m_diferencas.quadro, dataFimDate, grUnidIndex == 0 ? 1 : 1000, ParametroQuadro2,
                              instrucoes};
    auto intermediarios = std::make_shared<QuadrosIntermediarios>();
    // A non-empty text is the reason for refusal, and nothing is rendered.
    if (const QString recusa = ExecutaQuadro(pedido, m_principal, tabelas(), espera, nullptr, intermediarios.get());
        !recusa.isEmpty()) {
        setMsgErro(recusa);
        setComponenteFocus(QStringLiteral("evDataFim"));
        return std::nullopt;
    }
    const QString periodo = TextoPeriodo(dataIniText, dataFimText);
    ppPeriodo().setText(periodo);
    const RegistroCliente cliente = m_principal.cdsCliente();
    // Client, period and unit must be in place before render reads the report.
    m_cliente = FonteCliente(cliente, m_principal.cdsLogo());
    RelatorioBeforePrint();
    rpt::Document documento = rpt::render(m_relatorio);
    // The tables are copied, so the document stands on its own however long a sink keeps it.
    auto copias = std::make_shared<std::vector<mem::MemTable>>();
    for (const mem::MemTable *t : tabelas())
        copias->push_back(*t);
    if (rastreio) {
        FigurasDoDocumento figuras{
            m_diferencas.quadro,
            ParametrosExecucao::para(dataFimDate, pedido.escala, instrucoes ? *instrucoes : InstrucoesConfiguradas()),
            {}, copias, std::move(intermediarios)};
        // m_nomes, m_fontes and copias share one order, so index i pairs a source with its name
        // and its copy.
        for (size_t i = 0; i < m_nomes.size(); ++i)
            figuras.fontes.push_back({m_fontes[i].get(), m_nomes[i]});
        documento.traceValue = rastreio(std::move(figuras));
    }
    // Captures no reference to this module: the tables come through the shared copies, and number
    // and heading by value, so it can run later.
    documento.exportSpreadsheet = [copias, quadro = m_diferencas.quadro,
                                   cabecalho = CabecalhoPlanilhaQuadro(m_diferencas.quadro, cliente, periodo,
                                                                       pedido.escala)](const QString &arquivo) {
        std::vector<const mem::MemTable *> tabelas;
        for (const mem::MemTable &t : *copias)
            tabelas.push_back(&t);
        GravaPlanilhaQuadro(arquivo, cabecalho, quadro, tabelas);
    };
    return documento;
}

void TdmRelatorioQuadro::RelatorioBeforePrint()
{
    ppUnidade().setText(grUnidIndex == 0 ? QStringLiteral("R$ 1") : QStringLiteral("R$ 1000"));
}

mem::MemTable &TdmRelatorioQuadro::tabela(const QString &nome)
{
    for (size_t i = 0; i < m_nomes.size(); ++i)
        if (m_nomes[i] == nome)
            return *m_tabelas[i];
    // An unknown name throws, since a reference cannot be null.
    throw std::invalid_argument("tabela inexistente: " + nome.toStdString());
}

std::vector<mem::MemTable *> TdmRelatorioQuadro::tabelas() const
{
    std::vector<mem::MemTable *> todas;
    for (const auto &t : m_tabelas)
        todas.push_back(t.get());
    return todas;
}

void TdmRelatorioQuadro::acrescentaVersao(const QString &versao)
{
    rpt::Element &rotulo = ppLabelVersao();
    // Adds to the present text, so a second call appends a second version; std::get throws if the
    // element is not static text.
    rotulo.setText(std::get<rpt::StaticText>(rotulo.content).text + versao);
}

rpt::Element &TdmRelatorioQuadro::ppLabelVersao()
{
    return m_relatorio.pageFooter.element(QStringLiteral("ppLabelVersao"));
}

rpt::Element &TdmRelatorioQuadro::ppPeriodo()
{
    return m_relatorio.pageHeader.element(QStringLiteral("ppPeriodo"));
}

rpt::Element &TdmRelatorioQuadro::ppUnidade()
{
    return m_relatorio.pageHeader.element(QStringLiteral("ppUnidade"));
}
