#include "LeituraPorFins.h"

#include "InstrucaoUnificada.h"

#include <stdexcept>

const std::vector<fb::ResultSet> &LeituraPorFins::linhas(const std::vector<Passo> &passos, const QString &dataFimSQL)
{
    const qsizetype fim = m_fins.indexOf(dataFimSQL);
    if (fim < 0)
        throw std::invalid_argument("data final fora das lidas em conjunto: " + dataFimSQL.toStdString());
    const QString texto = InstrucaoUnificada(passos, m_fins, dataFimSQL);
    auto lida = m_lidas.find(texto);
    if (lida == m_lidas.end())
        lida = m_lidas.emplace(texto, SeparaInstrucoes(m_consulta.abre(texto), passos, size_t(m_fins.size()))).first;
    return lida->second[size_t(fim)];
}
