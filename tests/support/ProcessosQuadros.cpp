/*
 * Runs a program several times as separate processes, either all together or one by one, and
 * returns the results in the order of the requests. Both ways use a helper that starts its process
 * on construction and collects the result in termina. The last function builds a mixed list of
 * requests to feed them.
 */
#include "ProcessosQuadros.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <memory>

namespace {

class Execucao
{
public:
    // The clock starts just before the process, so the time measured includes launching it.
    Execucao(const QString &programa, const QStringList &argumentos)
    {
        m_resultado.argumentos = argumentos;
        m_relogio.start();
        m_processo.start(programa, argumentos);
    }

    ExecucaoQuadros termina(const QDeadlineTimer &prazo)
    {
        // Held at 0 or above, because waitForFinished takes a negative number as no time limit.
        m_resultado.terminou = m_processo.waitForFinished(int(std::max<qint64>(prazo.remainingTime(), 0)));
        if (!m_resultado.terminou) {
            m_processo.kill();
            m_processo.waitForFinished(5000);
        }
        m_resultado.segundos = double(m_relogio.nsecsElapsed()) / 1e9;
        // Killing a process counts as a crash exit, so a run stopped at the deadline normally has
        // caiu set as well as terminou false.
        m_resultado.caiu = m_processo.exitStatus() == QProcess::CrashExit;
        m_resultado.codigo = m_processo.exitCode();
        m_resultado.saida = m_processo.readAllStandardOutput();
        m_resultado.erros = m_processo.readAllStandardError();
        return m_resultado;
    }

private:
    QProcess m_processo;
    QElapsedTimer m_relogio;
    ExecucaoQuadros m_resultado;
};

} // namespace

std::vector<ExecucaoQuadros> rodaJuntos(const QString &programa, const std::vector<QStringList> &pedidos, int prazoMs)
{
    // One deadline for the whole group, set before the first start: a slow run uses up the time
    // left for the others.
    const QDeadlineTimer prazo(prazoMs);
    // Held by pointer because a QProcess can be neither copied nor moved.
    std::vector<std::unique_ptr<Execucao>> execucoes;
    for (const QStringList &argumentos : pedidos)
        execucoes.push_back(std::make_unique<Execucao>(programa, argumentos));
    std::vector<ExecucaoQuadros> resultados;
    for (auto &e : execucoes)
        resultados.push_back(e->termina(prazo));
    return resultados;
}

std::vector<ExecucaoQuadros> rodaEmSerie(const QString &programa, const std::vector<QStringList> &pedidos, int prazoMs)
{
    std::vector<ExecucaoQuadros> resultados;
    // termina waits for the process before the loop goes on, so no two runs overlap, and each gets
    // a new deadline.
    for (const QStringList &argumentos : pedidos)
        resultados.push_back(Execucao(programa, argumentos).termina(QDeadlineTimer(prazoMs)));
    return resultados;
}

std::vector<QStringList> OitoPedidosMistos(const QString &pastaConfiguracao)
{
    const struct
    {
        const char *quadro;
        const char *fim;
        const char *escala;
    } pedidos[] = {
        {"1", "31/03/2020", "1"}, {"1", "31/03/2020", "1"},    {"1", "30/06/2020", "1000"},
        {"1", "31/12/2020", "1000"}, {"2", "31/03/2020", "1"}, {"2", "31/08/2020", "1000"},
        {"3", "30/06/2020", "1000"}, {"5", "31/03/2020", "1"},
    };
    std::vector<QStringList> lista;
    // The first row becomes: 1 --fim 31/03/2020 --escala 1 --formato json --config and the folder.
    for (const auto &p : pedidos)
        lista.push_back({QString::fromLatin1(p.quadro), QStringLiteral("--fim"), QString::fromLatin1(p.fim),
                         QStringLiteral("--escala"), QString::fromLatin1(p.escala), QStringLiteral("--formato"),
                         QStringLiteral("json"), QStringLiteral("--config"), pastaConfiguracao});
    return lista;
}
