// Helper of the concurrent-writing tests: one of several processes that change TELV.INI at the
// same moment. It waits for the start signal (a file appearing), then writes many times.
//
//   grava_configuracao <pasta do programa> <sinal> <vezes> quadro2 <valor>
//       stores the Quadro 2 setting and reads it back after each write; another user's value
//       showing up fails the run
//   grava_configuracao <pasta do programa> <sinal> <vezes> chave <nome>
//       sets TESTE/<nome> to 0, 1, 2 ... in the configuration file
//
// Exit 0 when every write held, 1 on a wrong read-back, 2 on bad usage, 3 on a write error.
#include "ConfiguracaoQuadro2.h"
#include "ErroConfiguracao.h"
#include "PastaConfiguracao.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {

bool esperaSinal(const QString &sinal)
{
    const QDeadlineTimer prazo(30000);
    while (!QFileInfo::exists(sinal)) {
        if (prazo.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 || (args[4] != QLatin1String("quadro2") && args[4] != QLatin1String("chave")))
        return 2;
    SetProgramFolder(args[1]);
    const int vezes = args[3].toInt();
    if (!esperaSinal(args[2]))
        return 2;
    try {
        for (int i = 0; i < vezes; ++i) {
            if (args[4] == QLatin1String("chave")) {
                ArquivoConfiguracao().writeString(QStringLiteral("TESTE"), args[5], QString::number(i));
                continue;
            }
            ConfiguracaoQuadro2::grava(args[5]);
            const QString lido = ConfiguracaoQuadro2::valorGravado();
            if (lido != args[5]) {
                std::fprintf(stderr, "gravou %s, leu %s\n", qPrintable(args[5]), qPrintable(lido));
                return 1;
            }
        }
    } catch (const ErroConfiguracao &e) {
        std::fprintf(stderr, "%s\n", e.mensagem().toLocal8Bit().constData());
        return 3;
    }
    return 0;
}
