/*
 * Answers a run at one period end from a statement that covers all the ends. Key uniqueness is
 * settled first because it shapes the statement text, and that text is the key under which the
 * split rows are kept.
 */
#include "LeituraPorFins.h"

#include "InstrucaoUnificada.h"

#include <algorithm>
#include <stdexcept>

bool LeituraPorFins::chaveUnica(const JuncaoPorChave &juncao)
{
    const QString nome = juncao.chaveDaTabela();
    auto lida = m_chavesUnicas.find(nome);
    if (lida == m_chavesUnicas.end()) {
        const fb::ResultSet &rs = m_consulta.abre(juncao.instrucaoChaveUnica());
        lida = m_chavesUnicas.emplace(nome, !rs.rows.empty() && rs.rows.front().front().toLongLong() > 0).first;
    }
    return lida->second;
}

const std::vector<fb::ResultSet> &LeituraPorFins::linhas(const std::vector<Passo> &passos, const QDate &fim)
{
    const auto doFim = std::find(m_fins.begin(), m_fins.end(), fim);
    if (doFim == m_fins.end())
        throw std::invalid_argument("data final fora das lidas em conjunto: " + fim.toString(Qt::ISODate).toStdString());
    QStringList chavesUnicas;
    if (!passos.empty())
        for (const JuncaoPorChave &j : passos.front().cabeca->porChave)
            if (chaveUnica(j))
                chavesUnicas << j.chaveDaTabela();
    const QString texto = InstrucaoUnificada(passos, m_fins, chavesUnicas);
    auto lida = m_lidas.find(texto);
    if (lida == m_lidas.end())
        lida = m_lidas.emplace(texto, SeparaInstrucoes(m_consulta.abre(texto), passos, size_t(m_fins.size()))).first;
    // The position of the end selects its set: with ends 31 March and 30 June, June reads element
    // 1. Later insertions in the map leave this reference valid.
    return lida->second[size_t(doFim - m_fins.begin())];
}
