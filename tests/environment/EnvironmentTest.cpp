/*
 * Gives each test a temporary folder, its own environment variables and its own current directory.
 * SetUp saves the old state before changing it, and TearDown restores it from the saved values. An
 * unset variable is kept apart from an empty one by using nullopt.
 */
#include "EnvironmentTest.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

std::optional<QByteArray> currentValue(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

void EnvironmentTest::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    m_oldAppData = currentValue("APPDATA");
    m_oldUserDomain = currentValue("USERDOMAIN");
    m_oldCurrentDir = QDir::currentPath();
    QDir::setCurrent(m_root.path());

    ASSERT_TRUE(QDir().mkpath(programFolder()));
    SetProgramFolder(programFolder());
    setVariable("APPDATA", appData());
    setVariable("USERDOMAIN", std::nullopt);
}

void EnvironmentTest::TearDown()
{
    restore("APPDATA", m_oldAppData);
    restore("USERDOMAIN", m_oldUserDomain);
    SetProgramFolder(QString());
    // Leaves the temporary folder before m_root deletes it, since Windows does not remove a
    // current directory.
    QDir::setCurrent(m_oldCurrentDir);
}

void EnvironmentTest::setVariable(const char *name, const std::optional<QString> &value)
{
    if (value)
        qputenv(name, value->toLocal8Bit());
    else
        qunsetenv(name);
}

void EnvironmentTest::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray EnvironmentTest::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
