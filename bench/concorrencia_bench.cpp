// Eight quadros runs of a department (Quadros 1, 2, 3 and 5, several periods, both scales) on a
// real Firebird server on 127.0.0.1 (started here; needs root): all started together against the
// same eight one after another. Arguments: the journal lines of the generated year (default
// 20000) and the rounds of each (default 3).
#include "AnoDemo.h"
#include "ProcessosQuadros.h"
#include "ServidorFirebird.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPrazoMs = 600000;

// Wall-clock seconds of one pass; false when a run failed.
bool passa(const char *rotulo, const std::vector<ExecucaoQuadros> &execucoes, double segundos, int rodada)
{
    double maisLonga = 0;
    for (const ExecucaoQuadros &p : execucoes) {
        if (!p.terminou || p.caiu || p.codigo != 0) {
            std::fprintf(stderr, "%s: quadros %s failed: %s\n", rotulo, qPrintable(p.argumentos.join(' ')),
                         p.erros.constData());
            return false;
        }
        maisLonga = std::max(maisLonga, p.segundos);
    }
    std::printf("round %d  %-8s %6.2f s wall clock, longest single run %5.2f s\n", rodada, rotulo, segundos,
                maisLonga);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 linhas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 20000;
    const int rodadas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;

    ServidorFirebird servidor;
    const AnoDemo ano(servidor, linhas);
    const QString quadros = QStringLiteral(QUADROS_PATH);
    const std::vector<QStringList> pedidos = OitoPedidosMistos(ano.pasta());
    std::printf("8 quadros runs over a server on 127.0.0.1, %lld journal lines, %d cores\n", linhas,
                QThread::idealThreadCount());
    rodaEmSerie(quadros, {pedidos.front()}, kPrazoMs); // RECTAB rebuilt once, caches warm

    for (int rodada = 1; rodada <= rodadas; ++rodada) {
        QElapsedTimer relogio;
        relogio.start();
        const auto serie = rodaEmSerie(quadros, pedidos, kPrazoMs);
        if (!passa("serial", serie, double(relogio.nsecsElapsed()) / 1e9, rodada))
            return 1;
        relogio.restart();
        const auto juntos = rodaJuntos(quadros, pedidos, kPrazoMs);
        if (!passa("together", juntos, double(relogio.nsecsElapsed()) / 1e9, rodada))
            return 1;
    }
    return 0;
}
