/*
 * Sets the program folder before the work starts, then turns an exception from the work into
 * printed text and a fixed exit code.
 */
#include "TrabalhoComando.h"

#include "CodigoSaida.h"
#include "ProgramFolder.h"
#include "TextoFalhaComando.h"

#include <exception>

int ExecutaTrabalho(const QString &config, QTextStream &erros, const std::function<int()> &trabalho)
{
    // Outside the try, so a failure here goes to the caller instead of being printed.
    if (!config.isEmpty())
        SetProgramFolder(config);
    try {
        return trabalho();
    } catch (const std::exception &e) {
        erros << TextoFalhaComando(e) << '\n';
    }
    return SaidaFalhaBase;
}
