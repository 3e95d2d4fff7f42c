#include "ContextoExecucao.h"

#include "InstrucaoUnificada.h"

void ContextoExecucao::executa(const std::vector<Passo> &passos,
                               const std::function<void(size_t, const fb::ResultSet &)> &aplica)
{
    if (m_parametros.instrucoes == Instrucoes::Especificadas || passos.size() < 2) {
        for (size_t i = 0; i < passos.size(); ++i)
            aplica(i, m_consulta.abre(passos[i].texto()));
        return;
    }
    const QString texto = InstrucaoUnificada(passos);
    auto guardado = m_unificados.find(texto);
    if (guardado == m_unificados.end())
        guardado = m_unificados.emplace(texto, SeparaInstrucoes(m_consulta.abre(texto), passos)).first;
    for (size_t i = 0; i < passos.size(); ++i)
        aplica(i, guardado->second[i]);
}
