#pragma once

#include <csignal>

namespace fb {

// Keeps the process's handlers of SIGINT and SIGTERM through an attachment: the embedded engine
// installs its own on its first attachment, and they would shut every attachment down on an
// interruption instead of letting the program end in its own way.
class KeepInterruptionHandlers
{
public:
    KeepInterruptionHandlers();
    ~KeepInterruptionHandlers(); // puts back what was there before
    KeepInterruptionHandlers(const KeepInterruptionHandlers &) = delete;
    KeepInterruptionHandlers &operator=(const KeepInterruptionHandlers &) = delete;

private:
    struct sigaction m_interrupt = {};
    struct sigaction m_terminate = {};
};

} // namespace fb
