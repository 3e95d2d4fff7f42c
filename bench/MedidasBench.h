#pragma once

#include "DemoDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <algorithm>
#include <sys/resource.h>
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
