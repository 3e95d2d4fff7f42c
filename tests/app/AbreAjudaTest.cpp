/*
 * Checks the help reference built for a topic, with and without the help file in the program
 * folder. The fixture points the program folder at a fresh temporary directory and records
 * messages instead of showing them, so each test decides whether the file exists.
 */
#include "AbreAjuda.h"
#include "MensagensAnotadas.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AbreAjudaTest : public ::testing::Test
{
protected:
    void SetUp() override { SetProgramFolder(pasta.path()); }
    // The program folder is global, so it must not keep naming a directory that is about to be
    // deleted.
    void TearDown() override { SetProgramFolder(QString()); }

    QTemporaryDir pasta;
    MensagensAnotadas mensagens;
};

TEST_F(AbreAjudaTest, SemArquivoAvisaEmCadaTopico)
{
    const QString topicos[] = {"::/IDH_Topic2130.htm", "::/IDH_Topic10.htm", "::/IDH_Topic20.htm",
                               "::/IDH_Topic40.htm"};
    for (const QString &topico : topicos)
        EXPECT_TRUE(AbreAjuda(topico, mensagens).isEmpty());
    // Four topics must give four messages: the warning is repeated at each call, not just at the
    // first.
    ASSERT_EQ(mensagens.mostradas.size(), std::size(topicos));
    for (const MensagensAnotadas::Mostrada &m : mensagens.mostradas) {
        EXPECT_EQ(m.titulo, "Arquivo de Ajuda");
        EXPECT_EQ(m.texto, "O Arquivo de Ajuda do Módulo Ensino (TELV_HELP_ENSINO.chm), \r\n"
                           "Não foi Encontrado, uma Atualização do Item \"Arquivo de Ajuda do "
                           "Módulo Ensino\".");
        EXPECT_EQ(m.icone, IconeMensagem::Aviso);
    }
}

TEST_F(AbreAjudaTest, ComArquivoFormaAReferenciaSemMensagem)
{
    QFile ajuda(pasta.filePath("TELV_HELP_ENSINO.chm"));
    // Opening for writing creates the file; its content stays empty, as its presence is enough
    // here.
    ASSERT_TRUE(ajuda.open(QIODevice::WriteOnly));
    ajuda.close();
    EXPECT_EQ(AbreAjuda("::/IDH_Topic10.htm", mensagens),
              pasta.path() + "/TELV_HELP_ENSINO.chm::/IDH_Topic10.htm");
    EXPECT_TRUE(mensagens.mostradas.empty());
}

} // namespace
