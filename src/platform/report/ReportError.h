#pragma once

#include <QString>

#include <stdexcept>

namespace rpt
{

// The one failure type of the report engine; its text is meant for the user (Portuguese).
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace rpt
