#pragma once

#include <csignal>

namespace fb {

// Keeps the process's handlers of SIGINT, SIGTERM, SIGHUP and SIGPIPE through an attachment: the
// embedded engine installs its own on its first attachment, and they would shut every attachment
// down on an interruption instead of letting the program end in its own way.
class KeepInterruptionHandlers
{
public:
    KeepInterruptionHandlers();
    ~KeepInterruptionHandlers(); // puts back what was there before
    KeepInterruptionHandlers(const KeepInterruptionHandlers &) = delete;
    KeepInterruptionHandlers &operator=(const KeepInterruptionHandlers &) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
    struct sigaction m_kept[sizeof kSignals / sizeof kSignals[0]] = {};
};

} // namespace fb
