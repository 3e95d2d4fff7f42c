/*
 * Runs the gerademo program as a separate process and checks what its caller sees: exit status,
 * standard output, standard error and the files on disk. Each run goes through one helper that
 * starts the program, waits for it and returns the results as one value. Exit code 2 marks a bad
 * command line, 1 a refusal to overwrite and 0 success. The three runs of the second test share a
 * folder and depend on their order.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int exitCode;
    QProcess::ExitStatus status;
    QString out;
    QString err;
};

Outcome gerademo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(GERADEMO_PATH), arguments);
    // The wait fails after 120 seconds, and also when the program could not be started at all.
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), process.exitStatus(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(GeraDemoCommand, BadCommandLinesExitWithUsage)
{
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{}, "Informe a pasta com --pasta."},
        {{"--pasta", "/tmp/x", "--linhas", "muitas"}, "Valor inválido para --linhas: \"muitas\"."},
        {{"--pasta", "/tmp/x", "--semente"}, "Falta o valor de --semente."},
        {{"--pasta", "/tmp/x", "--cor", "azul"}, "Opção desconhecida: --cor."},
        {{"--pasta=/tmp/x", "--substituir=sim"}, "Opção desconhecida: --substituir=sim."},
    };
    for (const auto &c : cases) {
        const Outcome run = gerademo(c.arguments);
        EXPECT_EQ(run.status, QProcess::NormalExit) << c.message;
        EXPECT_EQ(run.exitCode, 2) << c.message;
        // The message has to open the error output, while the usage text may stand anywhere after
        // it.
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.message))) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Uso: gerademo --pasta PASTA"))) << c.message;
    }
}

TEST(GeraDemoCommand, MakesTheYearAndRefusesToOverwriteIt)
{
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("cidade"));
    const Outcome made = gerademo({"--pasta", base, "--ano", "2021", "--linhas", "800", "--semente", "5"});
    EXPECT_EQ(made.status, QProcess::NormalExit);
    EXPECT_EQ(made.exitCode, 0) << qPrintable(made.err);
    const QString database = base + QStringLiteral("/ARQ2021/TELV2021.FDB");
    EXPECT_TRUE(QFileInfo::exists(database));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/TELV.INI")));
    EXPECT_TRUE(made.out.contains(database)) << qPrintable(made.out);
    EXPECT_TRUE(made.out.contains(QStringLiteral("Lançamentos: 800"))) << qPrintable(made.out);

    // Same folder and year, now in the --name=value form, so both spellings have to lead to the
    // same database.
    const Outcome again = gerademo({"--pasta=" + base, "--ano=2021"});
    EXPECT_EQ(again.status, QProcess::NormalExit);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err.trimmed(),
              QStringLiteral("O banco de dados %1 já existe. Use --substituir para recriá-lo.").arg(database));

    // A count other than the first run's 800 shows that the database was really made anew.
    const Outcome replaced = gerademo({"--pasta", base, "--ano", "2021", "--linhas", "650", "--substituir"});
    EXPECT_EQ(replaced.exitCode, 0) << qPrintable(replaced.err);
    EXPECT_TRUE(replaced.out.contains(QStringLiteral("Lançamentos: 650"))) << qPrintable(replaced.out);
}

} // namespace
