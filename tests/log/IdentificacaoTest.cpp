/*
 * Checks how the program's path is split into folder and name, what the running test binary
 * reports about itself, and how the machine's user and address are reported. The expected values
 * for the binary hold only while it is called test_log.
 */
#include "IdentificacaoMaquina.h"
#include "IdentificacaoPrograma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(IdentificacaoPrograma, DivideCaminhoEmPastaENomeSemExtensao)
{
    // The split is at the last slash and then at the last dot of the name. The dot in /opt/telv.8/
    // therefore cuts nothing, and programa.tar.gz loses only .gz.
    const struct
    {
        const char *caminho;
        const char *pasta;
        const char *nome;
    } casos[] = {
        {"/opt/telv/Corvalen2020.exe", "/opt/telv/", "Corvalen2020"},
        {"/opt/telv/quadros", "/opt/telv/", "quadros"},
        {"/opt/telv.8/quadros", "/opt/telv.8/", "quadros"},
        {"/opt/programa.tar.gz", "/opt/", "programa.tar"},
        {"/opt/Prefeitura d'Oeste/app.extensaolonga", "/opt/Prefeitura d'Oeste/", "app"},
        {"/quadros", "/", "quadros"},
    };
    for (const auto &c : casos) {
        const CaminhoPrograma r = DivideCaminhoPrograma(QString::fromUtf8(c.caminho));
        EXPECT_EQ(r.pasta, QString::fromUtf8(c.pasta)) << c.caminho;
        EXPECT_EQ(r.nome, QString::fromUtf8(c.nome)) << c.caminho;
    }
}

TEST(IdentificacaoPrograma, ValoresDoProprioExecutavel)
{
    EXPECT_EQ(NomePrograma(), "test_log");
    EXPECT_TRUE(PastaPrograma().endsWith(u'/'));
    // Folder and name join without a separator because the folder keeps its final slash.
    EXPECT_TRUE(QFileInfo::exists(PastaPrograma() + NomePrograma()));
    EXPECT_EQ(VersaoArquivo(), HS_VERSAO_PROGRAMA);
    EXPECT_EQ(VersaoArquivo().split(u'.').size(), 4);
}

TEST(IdentificacaoMaquina, ContaDeVinteCaracteresOuMaisViraUnknown)
{
    EXPECT_EQ(UsuarioWindowsDe("contabil"), "contabil");
    // Nineteen characters is the longest name kept; at twenty the whole name is replaced, not
    // shortened.
    EXPECT_EQ(UsuarioWindowsDe(QString(19, u'a')), QString(19, u'a'));
    EXPECT_EQ(UsuarioWindowsDe(QString(20, u'a')), "Unknown");
    EXPECT_EQ(UsuarioWindowsDe(QString()), "Unknown");
}

TEST(IdentificacaoMaquina, EnderecoIPEmFormaPontuadaOuVazio)
{
    const QString ip = EnderecoIP();
    // An empty address is a valid answer, but a loopback one is not.
    if (!ip.isEmpty()) {
        EXPECT_EQ(ip.split(u'.').size(), 4) << ip.toStdString();
        EXPECT_FALSE(ip.startsWith("127.")) << ip.toStdString();
    }
    EXPECT_FALSE(UsuarioWindows().isEmpty());
}

} // namespace
