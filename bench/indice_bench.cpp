// The health minimum panel on a one-million-line demo journal: each quarter's run alone (Quadro 5 up to
// that quarter end), the panel's whole computation (CalculaIndiceSaude over
// the year, every quarter the journal reaches), and the chart and printout built from its table.
// Medians of the repetitions after one warm-up run; the panel against a full-year Quadro 5 run just
// before it, in pairs; and the process's peak resident memory.
// Usage: indice_bench [PASTA] [repeticoes]
//   PASTA: a program folder with TELV.INI, as gerademo makes it; without it a demo year of one
//   million lines is made in a temporary folder first.
#include "ExecucaoQuadro.h"
#include "GraficoIndiceSaude.h"
#include "IndiceSaude.h"
#include "MedidasBench.h"
#include "ProgramFolder.h"
#include "RelatorioIndiceSaude.h"
#include "Tdm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

template <typename F> double medianaDe(int repeticoes, F &&f)
{
    f(); // warm-up
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(segundos(f));
    return mediana(tempos);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3; // a minute each on a million lines

    const QTemporaryDir temporaria;
    SetProgramFolder(pastaDoAno(argc > 1 ? argv[1] : nullptr, temporaria));
    Tdm dm;
    SemTelaEspera espera;
    const int ano = dm.cdsCliente().MEXER.toInt();
    std::printf("Fiscal year %d, %d repetitions (medians after one warm-up)\n", ano, repeticoes);

    double soma = 0.0;
    double anoInteiro = 0.0; // Quadro 5 up to 31 December
    for (int mes = 3; mes <= 12; mes += 3) {
        const QDate fim(ano, mes, QDate(ano, mes, 1).daysInMonth());
        mem::MemTable a, b, c;
        bool aceito = true;
        const double s = medianaDe(repeticoes, [&] { aceito = ExecutaQuadro({5, fim, 1, {}}, dm, {&a, &b, &c}, espera).isEmpty(); });
        if (!aceito) {
            std::printf("Quarter ending %s: refused by the last-journal check\n", qPrintable(fim.toString(Qt::ISODate)));
            break;
        }
        soma += s;
        anoInteiro = s;
        std::printf("Quarter ending %s: %.3f s\n", qPrintable(fim.toString(Qt::ISODate)), s);
    }
    std::printf("Sum of the quarter runs: %.3f s\n", soma);

    mem::MemTable indice;
    const double total =
        medianaDe(repeticoes, [&] { CalculaIndiceSaude(dm, QDate(ano, 12, 31), Dinheiro::deCentavos(1500), indice, espera); });
    std::printf("Panel computation (CalculaIndiceSaude, %d quarters): %.3f s, %.2f times the median full-year Quadro 5 "
                "above\n",
                indice.rowCount(), total, anoInteiro > 0.0 ? total / anoInteiro : 0.0);
    // The machine's speed drifts between the blocks above; a panel against the Quadro 5 run just
    // before it compares the two in the same conditions.
    std::vector<double> razoes;
    for (int i = 0; i < repeticoes; ++i) {
        mem::MemTable a, b, c;
        const double quadro5 =
            segundos([&] { ExecutaQuadro({5, QDate(ano, 12, 31), 1, {}}, dm, {&a, &b, &c}, espera); });
        razoes.push_back(segundos([&] { CalculaIndiceSaude(dm, QDate(ano, 12, 31), Dinheiro::deCentavos(1500), indice, espera); }) /
                         quadro5);
    }
    std::printf("Panel against the full-year Quadro 5 run just before it, %d pairs: median %.2f times, worst %.2f "
                "(target <= 1.2)\n",
                repeticoes, mediana(razoes), *std::max_element(razoes.begin(), razoes.end()));

    const double grafico = medianaDe(repeticoes, [&] { std::unique_ptr<QChart>(CriaGraficoIndice(indice, Dinheiro::deCentavos(1500))); });
    const RegistroCliente cliente = dm.cdsCliente();
    const QByteArray logo = dm.cdsLogo();
    const double impresso = medianaDe(repeticoes, [&] { DocumentoIndiceSaude(indice, Dinheiro::deCentavos(1500), cliente, logo); });
    std::printf("Chart %.3f s, printout page %.3f s\n", grafico, impresso);
    std::printf("Peak memory (maxrss) %ld MB\n", picoMegabytes());
    return 0;
}
