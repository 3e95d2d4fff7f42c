#pragma once

#include "FbClient.h"

#include <firebird/Interface.h>

namespace fb {

// A status vector for one call sequence; `check()` turns a failure into fb::Error.
// We use CheckStatusWrapper (no C++ exceptions cross the library boundary) and test after each call.
class Status
{
public:
    explicit Status(const Client &client) : m_client(client), m_status(client.master()->getStatus()), m_wrapper(m_status) {}
    ~Status() { m_status->dispose(); }
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::CheckStatusWrapper *wrapper() { return &m_wrapper; }
    bool failed() const { return m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS; }
    void check()
    {
        if (failed())
            m_client.raise(&m_wrapper);
    }
    void clear() { m_wrapper.init(); }

private:
    const Client &m_client;
    Firebird::IStatus *m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

} // namespace fb
