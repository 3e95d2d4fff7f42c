/*
 * Saves the current handling of four signals at construction and reinstalls it at destruction, so
 * the object must outlive the attachment.
 */
#include "KeepInterruptionHandlers.h"

namespace fb {

KeepInterruptionHandlers::KeepInterruptionHandlers()
{
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], nullptr, &m_kept[i]);
}

KeepInterruptionHandlers::~KeepInterruptionHandlers()
{
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        ::sigaction(kSignals[i], &m_kept[i], nullptr);
}

} // namespace fb
