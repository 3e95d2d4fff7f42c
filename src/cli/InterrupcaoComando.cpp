#include "InterrupcaoComando.h"

#include "CodigoSaida.h"
#include "Interruption.h"
#include "PendingFiles.h"

#include <cstring>
#include <string>
#include <unistd.h>

void PreparaInterrupcaoComando()
{
    proc::installInterruption([](int) {
        proc::removePendingFiles();
        const std::string texto = std::string(MensagemOperacaoInterrompida) + '\n';
        [[maybe_unused]] const ssize_t escrito = ::write(STDERR_FILENO, texto.data(), texto.size());
        // Whatever the main thread is doing is abandoned: nothing it holds is worth keeping.
        ::_exit(SaidaInterrompida);
    });
}
