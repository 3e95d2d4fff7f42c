/*
 * Takes over Qt's process-wide message output, so a fatal message has to be printed here before Qt
 * aborts.
 */
#include "MensagensQt.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

void somenteFatais(QtMsgType tipo, const QMessageLogContext &, const QString &mensagem)
{
    if (tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", mensagem.toLocal8Bit().constData());
}

} // namespace

void SilenciaMensagensQt()
{
    qInstallMessageHandler(somenteFatais);
}
