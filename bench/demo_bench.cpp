// How fast the demo generator fills a fiscal year: journal lines per second for a full database
// (schema, reference tables, journal, commitments, indexes), at the sizes given on the command line
// (default: one million lines).
#include "DemoDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

double processorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

void measure(qint64 lines)
{
    QTemporaryDir folder;
    demo::DemoOptions options;
    options.linhas = lines;
    QElapsedTimer clock;
    const double cpuBefore = processorSeconds();
    clock.start();
    const demo::DemoResult result = demo::DemoDatabase::create(folder.path(), options);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = processorSeconds() - cpuBefore;
    std::printf("%10lld lines  %8lld commitments  %7.2f s  %9.0f lines/s  (processor %6.2f s, %9.0f lines/s)  %6.1f MB\n",
                static_cast<long long>(result.journal.lines), static_cast<long long>(result.journal.commitments), seconds,
                double(lines) / seconds, cpu, double(lines) / cpu,
                double(QFileInfo(result.paths.databaseFile).size()) / (1024.0 * 1024.0));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (const QString &argument : app.arguments().mid(1))
        sizes << argument.toLongLong();
    if (sizes.isEmpty())
        sizes << 1'000'000;
    for (const qint64 lines : sizes)
        measure(lines);
    return 0;
}
