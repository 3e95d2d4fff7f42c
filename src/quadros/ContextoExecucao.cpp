/*
 * Issues a run's statements, one per pass or one for all, and hands each pass its rows in order,
 * reporting progress before the reading.
 */
#include "ContextoExecucao.h"

void ContextoExecucao::informa(const QString &texto, int passo, int passos)
{
    proc::proximoPasso(andamento, titulo.isEmpty() ? texto : QStringLiteral("%1: %2").arg(titulo, texto), passo, passos);
}

void ContextoExecucao::executa(const std::vector<Passo> &passos,
                               const std::function<void(size_t, const fb::ResultSet &)> &aplica)
{
    // With fewer than two passes there is nothing to unite, so the pass's own statement is used in
    // either mode.
    if (m_parametros.instrucoes == Instrucoes::Especificadas || passos.size() < 2) {
        for (size_t i = 0; i < passos.size(); ++i) {
            informa(NomeDoPasso(passos[i]), int(i) + 1, int(passos.size()));
            aplica(i, m_consulta.abre(passos[i].texto()));
        }
        return;
    }
    // One statement reads every pass.
    informa(QStringLiteral("leitura do diário (%1 passos)").arg(passos.size()));
    // A shared reader, when given, replaces the run's own; the end date picks this run's rows from
    // it.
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
