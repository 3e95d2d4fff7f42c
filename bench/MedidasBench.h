#pragma once

#include "DemoDatabase.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>
#include <ctime>
#include <vector>

// Measures the benchmarks share.

// The process's peak resident memory so far.
inline long picoMegabytes()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024; // kilobytes on Linux
}

// The process's resident memory now.
inline long residenteMegabytes()
{
    long paginas = 0, residentes = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return residentes * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F> double segundos(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// The processor time of the calling thread so far: on a machine shared with other work it shows
// what a measured step costs, where the elapsed time also counts the waits for a core.
inline double segundosCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The year to measure: the program folder `argumento` made by gerademo, or, without it, a demo
// year of one million journal lines made in `temporaria` now.
inline QString pastaDoAno(const char *argumento, const QTemporaryDir &temporaria)
{
    if (argumento && *argumento)
        return QString::fromLocal8Bit(argumento);
    demo::DemoOptions opcoes;
    opcoes.linhas = 1'000'000;
    const double s = segundos([&] { demo::DemoDatabase::create(temporaria.path(), opcoes); });
    std::printf("Demo year of %lld journal lines made in %.1f s\n", static_cast<long long>(opcoes.linhas), s);
    return temporaria.path();
}

// One bare scan of the journal, the yardstick of the targets that read it whole: the median time of
// SELECT COUNT(*), SUM(DEBIT), SUM(CREDI) over CONDIA_TCE, after a first run that warms the cache.
inline double varreduraNua(fb::Attachment &conexao, int repeticoes = 3)
{
    const auto varre = [&] {
        fb::Transaction t(conexao, fb::Transaction::Access::ReadOnly);
        fb::query(t, QStringLiteral("SELECT COUNT(*), SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE"));
        t.commit();
    };
    varre();
    std::vector<double> tempos;
    for (int i = 0; i < repeticoes; ++i)
        tempos.push_back(segundos(varre));
    return mediana(tempos);
}
