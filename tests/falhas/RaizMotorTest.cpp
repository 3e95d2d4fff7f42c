/*
 * Starts the command as a child with a chosen HOME and cache folder, and checks which engine root
 * it uses or refuses. The tests first lay out folders under one temporary directory, then run the
 * command through the fixture. After that they read its exit code, its two outputs and what it
 * left on disk.
 */
#include "CodigoSaida.h"
#include "InstalacaoQuebrada.h"
#include "ProcessoQuadros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The command as a user starts it, with this environment for its private engine root: nothing
// inherited from this test process's own root.
class RaizDoMotor : public ::testing::Test, public InstalacaoQuebrada
{
protected:
    ProcessoQuadros quadros(const QString &home, const QString &cacheXdg = {})
    {
        ProcessoQuadros::Opcoes opcoes;
        opcoes.ambiente.remove("FIREBIRD");
        opcoes.ambiente.remove("XDG_CACHE_HOME");
        opcoes.ambiente.insert("HOME", home);
        // With no cache folder given, the variable stays unset and the root is expected below
        // HOME, in .cache, as the link test checks.
        if (!cacheXdg.isEmpty())
            opcoes.ambiente.insert("XDG_CACHE_HOME", cacheXdg);
        return ProcessoQuadros::executa({"1", "--fim", "31/03/2020", "--formato", "json", "--config", pasta()}, opcoes);
    }
    QTemporaryDir usuario;
};

// Managed desktops reach the home folder through a link: the engine must still find WIN1252.
TEST_F(RaizDoMotor, AHomeReachedThroughALinkWorks)
{
    ASSERT_TRUE(QDir().mkpath(usuario.path() + "/casa-real"));
    ASSERT_TRUE(QFile::link(usuario.path() + "/casa-real", usuario.path() + "/casa"));
    const ProcessoQuadros r = quadros(usuario.path() + "/casa");
    EXPECT_EQ(r.codigo, SaidaOk) << r.erros.toStdString();
    EXPECT_TRUE(r.saida.contains("cdsQ1"));
    // Looked up by the real path, so the root must have been made behind the link.
    EXPECT_TRUE(QFileInfo(usuario.path() + "/casa-real/.cache/saude-firebird-classic/firebird.conf").isFile());
}

TEST_F(RaizDoMotor, AnotherUsersRootIsRefusedWithAMessage)
{
    // Only root may give a folder to another owner, so other users skip this test instead of
    // failing.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another owner needs root to be made";
    const QString raiz = usuario.path() + "/cache/saude-firebird-classic";
    ASSERT_TRUE(QDir().mkpath(raiz));
    // Open to everyone, so the refusal has to come from the owner and not from a failed write.
    ASSERT_EQ(::chmod(QFile::encodeName(raiz).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(raiz).constData(), 65534, 65534), 0);
    const ProcessoQuadros r = quadros(usuario.path(), usuario.path() + "/cache");
    EXPECT_TRUE(r.terminouBem);
    EXPECT_EQ(r.codigo, SaidaFalhaBase);
    EXPECT_TRUE(r.erros.startsWith("A pasta do motor do Firebird " + raiz + " pertence a outro usuário"))
        << r.erros.toStdString();
    EXPECT_TRUE(r.saida.isEmpty());
    EXPECT_TRUE(QDir(raiz).isEmpty()) << "nothing may be written into another user's folder";
}

} // namespace
