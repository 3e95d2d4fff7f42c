#include "Interruption.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace proc {

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Never destroyed: the watching thread may still read them while the process ends.
std::mutex &callbackMutex()
{
    static auto *m = new std::mutex;
    return *m;
}

std::function<void(int)> &callback()
{
    static auto *f = new std::function<void(int)>;
    return *f;
}

extern "C" void onSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe means enough interruptions are already waiting.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

void watch()
{
    for (;;) {
        unsigned char number = 0;
        const ssize_t n = ::read(g_pipe[0], &number, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1)
            return;
        std::function<void(int)> f;
        {
            const std::lock_guard<std::mutex> lock(callbackMutex());
            f = callback();
        }
        if (f)
            f(number);
    }
}

void installHandler(int signal)
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void installInterruption(std::function<void(int signal)> onInterruption)
{
    const bool restoreDefault = !onInterruption;
    {
        const std::lock_guard<std::mutex> lock(callbackMutex());
        callback() = std::move(onInterruption);
    }
    if (restoreDefault) {
        for (const int s : kSignals)
            ::signal(s, SIG_DFL);
        return;
    }
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(g_pipe, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe2");
        // Started without a standard stream, the pipe would take its number, and a write meant for
        // that stream would read as an interruption.
        for (int &fd : g_pipe) {
            if (fd > STDERR_FILENO)
                continue;
            const int above = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            if (above < 0)
                throw std::system_error(errno, std::generic_category(), "fcntl");
            ::close(fd);
            fd = above;
        }
        // Lives as long as the process; it only ever waits on the pipe.
        std::thread(watch).detach();
    });
    for (const int s : kSignals)
        installHandler(s);
}

} // namespace proc
