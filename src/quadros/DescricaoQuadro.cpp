#include "DescricaoQuadro.h"

#include "TotalizaLinha.h"

std::vector<Passo> DescricaoQuadro::passos() const
{
    std::vector<Passo> todos;
    for (const EtapaQuadro &e : etapas)
        todos.insert(todos.end(), e.passos.begin(), e.passos.end());
    return todos;
}

namespace {

// Performs the steps in order; a section's passes are applied as their rows arrive.
class Montagem
{
public:
    Montagem(mem::MemTable &CDS, const DescricaoQuadro &descricao, int escala)
        : m_cds(CDS), m_descricao(descricao), m_escala(escala)
    {
    }

    // The rows of the next pass: the steps before its section run first.
    void aplica(const fb::ResultSet &rs)
    {
        while (m_passo >= m_descricao.etapas[m_etapa].passos.size()) {
            executaEtapa(m_descricao.etapas[m_etapa]);
            ++m_etapa;
            m_passo = 0;
        }
        const EtapaQuadro &secao = m_descricao.etapas[m_etapa];
        AplicaPasso(m_cds, rs, m_descricao.formato, secao.secao, secao.passos[m_passo++], m_escala);
    }

    // The steps after the last pass.
    void termina()
    {
        for (; m_etapa < m_descricao.etapas.size(); ++m_etapa)
            executaEtapa(m_descricao.etapas[m_etapa]);
    }

private:
    // A section's own work is its passes; headings and subtotals are done here.
    void executaEtapa(const EtapaQuadro &etapa)
    {
        if (etapa.tipo == EtapaQuadro::Tipo::Cabecalho) {
            const int linha = m_cds.append();
            m_cds.setValue(linha, QStringLiteral("QUADRO"), etapa.secao.quadro);
            m_cds.setValue(linha, QStringLiteral("SEQ"), etapa.secao.seq);
            m_cds.setValue(linha, QStringLiteral("TITULO"), etapa.secao.titulo);
        } else if (etapa.tipo == EtapaQuadro::Tipo::Subtotal) {
            TotalizaLinha(QStringLiteral("SEQ"), etapa.secao.seq, etapa.expressao, m_cds);
        }
    }

    mem::MemTable &m_cds;
    const DescricaoQuadro &m_descricao;
    int m_escala;
    size_t m_etapa = 0;
    size_t m_passo = 0; // passes of the current step already applied
};

} // namespace

void MontaQuadro(mem::MemTable &CDS, const DescricaoQuadro &descricao, ContextoExecucao &contexto)
{
    Montagem montagem(CDS, descricao, contexto.escala());
    contexto.executa(descricao.passos(), [&](size_t, const fb::ResultSet &rs) { montagem.aplica(rs); });
    montagem.termina();
    CDS.setIndex(descricao.indice);
}
