// The journal diagnostics on a one-million-line demo journal, against one bare scan of it: the whole
// table of checks (CriticasDiario::Calcula) for the year's last day, then the listing of every
// check, each as a multiple of the scan; and the process's peak resident memory.
// Targets: the table at most 6 scans, each listing at most 8.
// Usage: criticas_bench [PASTA] [repeticoes]
//   PASTA: a program folder with TELV.INI, as gerademo makes it; without it a demo year of one
//   million lines is made in a temporary folder first.
#include "ConfiguracaoBaseDados.h"
#include "CriticasDiario.h"
#include "MedidasBench.h"
#include "ProgramFolder.h"
#include "Tdm.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repeticoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const QTemporaryDir temporaria;
    SetProgramFolder(pastaDoAno(argc > 1 ? argv[1] : nullptr, temporaria));
    Tdm dm;
    const int ano = ExercicioConfigurado();
    const CriticasDiario::Parametros parametros{QDate(ano, 12, 31), ano};

    const double varredura = varreduraNua(dm.Conexao(), repeticoes);
    std::printf("One bare scan of the journal: %.3f s (median of %d)\n", varredura, repeticoes);

    mem::MemTable tabela;
    CriticasDiario::Calcula(dm.Conexao(), parametros, tabela); // warm-up
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(segundos([&] { CriticasDiario::Calcula(dm.Conexao(), parametros, tabela); }));
    const double t = mediana(tempos);
    std::printf("Whole table of checks, fiscal year %d: %.3f s = %.1f scans (median of %d; target <= 6)\n", ano, t,
                t / varredura, repeticoes);
    std::printf("Peak resident memory after the table: %ld MB\n", picoMegabytes());

    std::printf("Listings (target <= 8 scans each):\n");
    double pior = 0;
    for (int r = 0; r < tabela.rowCount(); ++r) {
        const QString nome = tabela.value(r, CriticasDiario::CRITICA).toString();
        mem::MemTable linhas;
        const double s = segundos([&] { CriticasDiario::Lista(dm.Conexao(), nome, parametros, linhas); });
        pior = std::max(pior, s / varredura);
        std::printf("  %-26s %9lld counted %9d listed  %7.3f s = %5.1f scans  debit %s  credit %s\n", qPrintable(nome),
                    tabela.value(r, CriticasDiario::LINHAS).toLongLong(), linhas.rowCount(), s, s / varredura,
                    qPrintable(Dinheiro::deValor(tabela.value(r, CriticasDiario::DEBITO)).texto()),
                    qPrintable(Dinheiro::deValor(tabela.value(r, CriticasDiario::CREDITO)).texto()));
    }
    std::printf("Slowest listing: %.1f scans (target <= 8); peak resident memory %ld MB\n", pior, picoMegabytes());
    return 0;
}
