#include "SharedEmbeddedEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace fb {
namespace {

void escreve(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Each case starts from a machine root laid out as the Debian package does, and leaves the
// process's FIREBIRD as it found it.
class RaizPrivada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        antes = qEnvironmentVariableIsSet("FIREBIRD") ? std::optional(qgetenv("FIREBIRD")) : std::nullopt;
        escreve(maquina() + "/firebird.conf", "RemoteBindAddress = localhost\n");
        escreve(maquina() + "/firebird.msg", "mensagens");
        escreve(maquina() + "/plugins.conf", "plugins");
        escreve(maquina() + "/intl/fbintl.conf", "filename = $(root)/intl/fbintl\n");
        escreve(maquina() + "/intl/libfbintl.so", "modulo 1");
        QDir().mkpath(maquina() + "/plugins");
    }
    void TearDown() override
    {
        if (antes)
            qputenv("FIREBIRD", *antes);
        else
            qunsetenv("FIREBIRD");
    }

    QString maquina() const { return pasta.path() + "/maquina"; }
    QString privada() const { return pasta.path() + "/cache/privada"; }

    QTemporaryDir pasta;
    std::optional<QByteArray> antes;
};

TEST_F(RaizPrivada, IncludesTheMachinesSettingsThenClassicModeAndMirrorsEverythingElse)
{
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), privada());

    const QByteArray conf = le(privada() + "/firebird.conf");
    const qsizetype inclusao = conf.indexOf("include " + QFile::encodeName(maquina()) + "/firebird.conf\n");
    ASSERT_GE(inclusao, 0) << conf.toStdString();
    EXPECT_GT(conf.indexOf("ServerMode = Classic\n"), inclusao) << "the mode must come after the include to win";

    for (const char *ligado : {"/firebird.msg", "/plugins.conf", "/plugins", "/intl/fbintl.conf"}) {
        const QFileInfo i(privada() + ligado);
        EXPECT_TRUE(i.isSymLink()) << ligado;
        EXPECT_EQ(i.symLinkTarget(), QFileInfo(maquina() + ligado).absoluteFilePath()) << ligado;
    }
    const QFileInfo modulo(privada() + "/intl/libfbintl.so");
    EXPECT_FALSE(modulo.isSymLink());
    EXPECT_EQ(le(modulo.filePath()), "modulo 1");
    EXPECT_EQ(le(maquina() + "/firebird.conf"), "RemoteBindAddress = localhost\n");
}

TEST_F(RaizPrivada, AChangedEngineModuleIsCopiedAgainAtTheNextStart)
{
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    escreve(maquina() + "/intl/libfbintl.so", "modulo 2, atualizado");
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    EXPECT_EQ(le(privada() + "/intl/libfbintl.so"), "modulo 2, atualizado");
}

TEST_F(RaizPrivada, WhatCannotServeAsARootLeavesTheMachinesMode)
{
    qputenv("FIREBIRD", "antes");
    // No intl folder: not a Firebird 3 root.
    EXPECT_FALSE(SharedEmbeddedEngine::use(pasta.path() + "/vazia", privada()));
    // A private root taken for the machine's would include itself.
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    qputenv("FIREBIRD", "antes");
    EXPECT_FALSE(SharedEmbeddedEngine::use(privada(), pasta.path() + "/outra"));
    // A private root that cannot be written.
    escreve(pasta.path() + "/arquivo", "não é pasta");
    EXPECT_FALSE(SharedEmbeddedEngine::use(maquina(), pasta.path() + "/arquivo/privada"));
    EXPECT_EQ(qgetenv("FIREBIRD"), "antes");
}

} // namespace
} // namespace fb
