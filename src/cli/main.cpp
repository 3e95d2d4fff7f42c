/*
 * Starts the process: it picks the kind of Qt application the arguments need, runs the command on
 * standard output and error, and returns its exit code. An exception that gets this far is printed
 * and ends in SaidaFalhaBase.
 */
#include "ComandoPrincipal.h"
#include "InterrupcaoComando.h"
#include "MensagensQt.h"
#include "TextoFalhaComando.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// Reads the raw argv because the choice comes before an application object exists to parse it. A
// "--pdf" in any position after the program name counts.
bool pedePdf(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    SilenciaMensagensQt();
    try {
        PreparaInterrupcaoComando();
        // A report is laid out with real fonts, which needs a GUI application; without a display
        // the offscreen platform serves. Tables alone need neither.
        std::unique_ptr<QCoreApplication> app;
        if (pedePdf(argc, argv)) {
            // Must come before QGuiApplication is built, which reads the variable then. A platform
            // already set by the user is kept.
            if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        QTextStream saida(stdout);
        QTextStream erros(stderr);
        return executaComando(app->arguments().mid(1), saida, erros);
    } catch (const std::exception &e) {
        // The streams above are gone once the try block unwinds, so this writes through stdio.
        std::fprintf(stderr, "%s\n", TextoFalhaComando(e).toUtf8().constData());
        return SaidaFalhaBase;
    }
}
