#include "SharedEmbeddedEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    struct stat st = {};
    ASSERT_EQ(::lstat(QFile::encodeName(privada()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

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

TEST_F(RaizPrivada, WhatCannotServeAsARootIsAMessageAndLeavesTheVariable)
{
    qputenv("FIREBIRD", "antes");
    // No intl folder: not a Firebird 3 root.
    EXPECT_THROW(SharedEmbeddedEngine::use(pasta.path() + "/vazia", privada()), SharedEmbeddedEngine::ErroRaizPrivada);
    // A private root taken for the machine's: the process that made it set the variable already.
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    qputenv("FIREBIRD", "antes");
    EXPECT_FALSE(SharedEmbeddedEngine::use(privada(), pasta.path() + "/outra"));
    // A private root that cannot be written.
    escreve(pasta.path() + "/arquivo", "não é pasta");
    EXPECT_THROW(SharedEmbeddedEngine::use(maquina(), pasta.path() + "/arquivo/privada"),
                 SharedEmbeddedEngine::ErroRaizPrivada);
    EXPECT_EQ(qgetenv("FIREBIRD"), "antes");
}

// A cache reached through a link: the engine is given the root's real path.
TEST_F(RaizPrivada, ALinkedCacheFolderGivesTheRealPath)
{
    QDir().mkpath(pasta.path() + "/real");
    ASSERT_TRUE(QFile::link(pasta.path() + "/real", pasta.path() + "/ligada"));
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), pasta.path() + "/ligada/privada"));
    EXPECT_EQ(qEnvironmentVariable("FIREBIRD"), QFileInfo(pasta.path() + "/real/privada").canonicalFilePath());
}

// Another user's folder is refused; one of ours that others could write is made again, and what
// was planted in it (a link to a file elsewhere, a pipe) is replaced, never written through.
TEST_F(RaizPrivada, NothingPlantedInTheRootIsTrusted)
{
    const QByteArray raiz = QFile::encodeName(privada());
    QDir().mkpath(privada());
    ASSERT_EQ(::chmod(raiz.constData(), 0777), 0);
    escreve(pasta.path() + "/alheio", "de outro");
    ASSERT_TRUE(QFile::link(pasta.path() + "/alheio", privada() + "/firebird.conf"));
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    EXPECT_EQ(le(pasta.path() + "/alheio"), "de outro");
    EXPECT_FALSE(QFileInfo(privada() + "/firebird.conf").isSymLink());
    struct stat st = {};
    ASSERT_EQ(::lstat(raiz.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A pipe or a link as the settings or the engine module: replaced without a wait.
    ASSERT_EQ(::unlink(QFile::encodeName(privada() + "/firebird.conf").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(privada() + "/firebird.conf").constData(), 0600), 0);
    ASSERT_EQ(::unlink(QFile::encodeName(privada() + "/intl/libfbintl.so").constData()), 0);
    ASSERT_TRUE(QFile::link(pasta.path() + "/alheio", privada() + "/intl/libfbintl.so"));
    ASSERT_TRUE(SharedEmbeddedEngine::use(maquina(), privada()));
    EXPECT_TRUE(QFileInfo(privada() + "/firebird.conf").isFile());
    EXPECT_EQ(le(privada() + "/intl/libfbintl.so"), "modulo 1");
    EXPECT_EQ(le(pasta.path() + "/alheio"), "de outro");

    if (::geteuid() != 0)
        GTEST_SKIP() << "another owner needs root to be made";
    ASSERT_EQ(::chown(raiz.constData(), 65534, 65534), 0);
    try {
        SharedEmbeddedEngine::use(maquina(), privada());
        ADD_FAILURE() << "another user's root was used";
    } catch (const SharedEmbeddedEngine::ErroRaizPrivada &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("pertence a outro usuário")) << e.what();
    }
}

// Where the root lives: an absolute XDG_CACHE_HOME, else HOME's .cache, else the password
// database's home; never a path made from an empty or relative variable.
TEST(RaizPrivadaDoUsuario, FoundFromTheEnvironmentOrThePasswordDatabase)
{
    const QByteArray xdg = qgetenv("XDG_CACHE_HOME"), home = qgetenv("HOME");
    const QString daSenha = QFile::decodeName(::getpwuid(::geteuid())->pw_dir);
    const struct
    {
        const char *xdg;
        const char *home;
        QString esperado;
    } casos[] = {
        {"/x/cache", "/h", "/x/cache/saude-firebird-classic"},
        {"relativo", "/h", "/h/.cache/saude-firebird-classic"},
        {"", "/h/", "/h/.cache/saude-firebird-classic"},
        {"", "", daSenha + "/.cache/saude-firebird-classic"},
        {"", "casa", daSenha + "/.cache/saude-firebird-classic"},
    };
    for (const auto &c : casos) {
        qputenv("XDG_CACHE_HOME", c.xdg);
        qputenv("HOME", c.home);
        EXPECT_EQ(SharedEmbeddedEngine::privateRootForThisUser(), QDir::cleanPath(c.esperado)) << c.xdg << " " << c.home;
    }
    qputenv("XDG_CACHE_HOME", xdg);
    qputenv("HOME", home);
}

} // namespace
} // namespace fb
