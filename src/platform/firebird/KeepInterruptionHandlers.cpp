#include "KeepInterruptionHandlers.h"

namespace fb {

KeepInterruptionHandlers::KeepInterruptionHandlers()
{
    ::sigaction(SIGINT, nullptr, &m_interrupt);
    ::sigaction(SIGTERM, nullptr, &m_terminate);
}

KeepInterruptionHandlers::~KeepInterruptionHandlers()
{
    ::sigaction(SIGINT, &m_interrupt, nullptr);
    ::sigaction(SIGTERM, &m_terminate, nullptr);
}

} // namespace fb
