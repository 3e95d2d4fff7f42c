#pragma once

#include <QString>
#include <stdexcept>

namespace demo {

// A failure of the demo generator, with the Portuguese text shown to whoever runs it.
class DemoError : public std::runtime_error
{
public:
    explicit DemoError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The database file is already there and replacing it was not asked for.
class DatabaseExistsError : public DemoError
{
public:
    explicit DatabaseExistsError(const QString &path)
        : DemoError(QStringLiteral("O banco de dados %1 já existe.").arg(path)), m_path(path)
    {
    }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace demo
