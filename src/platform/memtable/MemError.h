#pragma once

#include <QString>
#include <stdexcept>

namespace mem
{

// Every fault of the in-memory table layer: unknown column, bad value, malformed filter.
// The message is meant for the user's message box.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace mem
