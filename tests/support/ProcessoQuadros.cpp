/*
 * Runs the quadros executable and collects its exit code and output. executa is inicia followed by
 * aguarda on the same QProcess; a test can call the two itself to act in between.
 */
#include "ProcessoQuadros.h"

#include <QProcess>

qint64 ProcessoQuadros::inicia(QProcess &processo, const QStringList &argumentos, const Opcoes &opcoes)
{
    // Environment, redirection and child modifier take effect only if set before start.
    processo.setProcessEnvironment(opcoes.ambiente);
    if (!opcoes.saidaParaArquivo.isEmpty())
        processo.setStandardOutputFile(opcoes.saidaParaArquivo);
    if (opcoes.noFilho)
        processo.setChildProcessModifier(opcoes.noFilho);
    processo.start(QStringLiteral(HS_QUADROS_EXE), argumentos);
    // The process id is available only once the child has started.
    processo.waitForStarted();
    return processo.processId();
}

ProcessoQuadros ProcessoQuadros::aguarda(QProcess &processo, int prazoMs)
{
    ProcessoQuadros r;
    // On a timeout codigo and terminouBem keep their failure defaults, but output produced before
    // the kill is still read below.
    if (!processo.waitForFinished(prazoMs)) {
        processo.kill();
        processo.waitForFinished();
    } else {
        r.terminouBem = processo.exitStatus() == QProcess::NormalExit;
        r.codigo = r.terminouBem ? processo.exitCode() : -1;
    }
    r.saida = QString::fromUtf8(processo.readAllStandardOutput());
    r.erros = QString::fromUtf8(processo.readAllStandardError());
    return r;
}

ProcessoQuadros ProcessoQuadros::executa(const QStringList &argumentos, const Opcoes &opcoes)
{
    QProcess processo;
    inicia(processo, argumentos, opcoes);
    return aguarda(processo, opcoes.prazoMs);
}
