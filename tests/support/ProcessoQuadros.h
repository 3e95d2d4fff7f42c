#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// The real quadros executable run as a child process, as a user or a script runs it.
struct ProcessoQuadros
{
    int codigo = -1;        // exit code; -1 when it did not end normally
    bool terminouBem = false; // false: killed by a signal (a crash, an abort) or timed out
    QString saida;          // empty when stdout went to a file
    QString erros;

    struct Opcoes
    {
        QString saidaParaArquivo; // e.g. /dev/full
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        int prazoMs = 120000;
        // Run in the child between fork and exec, after its standard streams are set up: to
        // close one, or to give it a pipe whose reader is gone.
        std::function<void()> noFilho;
    };

    static ProcessoQuadros executa(const QStringList &argumentos, const Opcoes &opcoes);
    static ProcessoQuadros executa(const QStringList &argumentos) { return executa(argumentos, Opcoes()); }
    // Started and left running, for a test that acts while the command works.
    static qint64 inicia(class QProcess &processo, const QStringList &argumentos, const Opcoes &opcoes);
    static ProcessoQuadros aguarda(class QProcess &processo, int prazoMs);
};
