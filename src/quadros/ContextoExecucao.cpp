#include "ContextoExecucao.h"

void ContextoExecucao::executa(const std::vector<Passo> &passos,
                               const std::function<void(size_t, const fb::ResultSet &)> &aplica)
{
    if (m_parametros.instrucoes == Instrucoes::Especificadas || passos.size() < 2) {
        for (size_t i = 0; i < passos.size(); ++i)
            aplica(i, m_consulta.abre(passos[i].texto()));
        return;
    }
    const std::vector<fb::ResultSet> &linhas =
        (m_conjunta ? *m_conjunta : m_propria).linhas(passos, m_parametros.fim);
    for (size_t i = 0; i < passos.size(); ++i)
        aplica(i, linhas[i]);
}

const NomesReceita &ContextoExecucao::nomesReceita()
{
    if (!m_nomesReceita)
        m_nomesReceita.emplace(m_consulta);
    return *m_nomesReceita;
}
