#include "InterrupcaoComando.h"

#include "CodigoSaida.h"
#include "Interruption.h"
#include "PendingFiles.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

void PreparaInterrupcaoComando()
{
    // A standard stream the command was started without is held by /dev/null opened for reading:
    // a write there fails (lost output, exit 4) instead of landing in a file opened later under
    // the same number.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int nulo = ::open("/dev/null", O_RDONLY);
            if (nulo >= 0 && nulo != fd) {
                ::dup2(nulo, fd);
                ::close(nulo);
            }
        }
    // A reader that went away (quadros ... | head) is output that could not be written: the write
    // fails with EPIPE and the command says so, rather than dying silently of SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    proc::installInterruption([](int) {
        proc::removePendingFiles();
        const std::string texto = std::string(MensagemOperacaoInterrompida) + '\n';
        [[maybe_unused]] const ssize_t escrito = ::write(STDERR_FILENO, texto.data(), texto.size());
        // Whatever the main thread is doing is abandoned: nothing it holds is worth keeping.
        ::_exit(SaidaInterrompida);
    });
}
