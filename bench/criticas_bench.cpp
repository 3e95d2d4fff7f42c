// The journal diagnostics on a one-million-line demo journal: the whole table of checks
// (CriticasDiario::Calcula) for the year's last day, the median of the repetitions after one
// warm-up run; then the listing of the largest check; and the process's peak resident memory.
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

    mem::MemTable tabela;
    CriticasDiario::Calcula(dm.Conexao(), parametros, tabela); // warm-up
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(segundos([&] { CriticasDiario::Calcula(dm.Conexao(), parametros, tabela); }));
    std::printf("Whole table of checks, fiscal year %d: %.3f s (median of %d; target < 3 s)\n", ano, mediana(tempos),
                repeticoes);
    int maior = 0;
    for (int r = 0; r < tabela.rowCount(); ++r) {
        std::printf("  %-26s %9lld lines  debit %16.2f  credit %16.2f\n",
                    qPrintable(tabela.value(r, CriticasDiario::CRITICA).toString()),
                    tabela.value(r, CriticasDiario::LINHAS).toLongLong(), Dinheiro::deValor(tabela.value(r, CriticasDiario::DEBITO)).paraDouble(),
                    Dinheiro::deValor(tabela.value(r, CriticasDiario::CREDITO)).paraDouble());
        if (tabela.value(r, CriticasDiario::LINHAS).toLongLong() > tabela.value(maior, CriticasDiario::LINHAS).toLongLong())
            maior = r;
    }
    std::printf("Peak resident memory after the table: %ld MB (target < 200 MB)\n", picoMegabytes());

    const QString nome = tabela.value(maior, CriticasDiario::CRITICA).toString();
    mem::MemTable linhas;
    const double s = segundos([&] { CriticasDiario::Lista(dm.Conexao(), nome, parametros, linhas); });
    std::printf("Lines of %s: %d in %.3f s; peak resident memory %ld MB\n", qPrintable(nome), linhas.rowCount(), s,
                picoMegabytes());
    return 0;
}
