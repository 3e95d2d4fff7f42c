#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" =[];#:/\\").toStdString() << '"';
}

// A test in its own world: a program folder and an APPDATA under a fresh temporary folder, which
// is also the current directory. APPDATA, USERDOMAIN, the program folder and the current
// directory are put back as they were afterwards.
class EnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets or (with nullopt) unsets a variable of this process.
    static void setVariable(const char *name, const std::optional<QString> &value);
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    QString root() const { return m_root.path() + QLatin1Char('/'); }
    // <root>/Clientes/Prefeitura X/TELV_8/, so the domain rule has a customer folder to find.
    QString programFolder() const
    {
        return root() + QStringLiteral("Clientes/Prefeitura X/TELV_8/");
    }
    QString appData() const { return root() + QStringLiteral("appdata"); }
    QString sharedIni() const { return programFolder() + QStringLiteral("TELV.INI"); }
    // Writes the shared TELV.INI in the program folder.
    void writeSharedIni(const QByteArray &bytes) const { writeFile(sharedIni(), bytes); }

private:
    QTemporaryDir m_root;
    QString m_oldCurrentDir;
    std::optional<QByteArray> m_oldAppData;
    std::optional<QByteArray> m_oldUserDomain;
};
