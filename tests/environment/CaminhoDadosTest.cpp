/*
 * Checks how CaminhoDados builds the folder of a fiscal year from the TELV section of TELV.INI.
 * Each test writes the file into the fixture's temporary program folder and then calls the
 * function, which reads the new content. With a server, the result is the server, a colon, the
 * base path, ARQ with the year and a closing separator; without one, it starts at the base path.
 * Kind B takes the configured year and BA the year before.
 */
#include "EnvironmentTest.h"

#include "CaminhoDados.h"
#include "ErroConfiguracao.h"

#include <QDir>

namespace
{

using CaminhoDadosTest = EnvironmentTest;

struct FolderCase {
    const char *name;
    QByteArray telv; // lines of section TELV
    const char *tipo;
    QString expected;
};

TEST_F(CaminhoDadosTest, FolderOfTheFiscalYear)
{
    const QByteArray windowsServer = "ano=2020\r\nServidor=SRVDADOS\r\n"
                                     "Caminho_Base_Dados=C:\\TELV_8\\CIDADES\\ENTIDADE\\\r\n";
    const QByteArray linuxServer = "ano=2020\r\nServidor=SRVDADOS\r\nSO_Servidor=LINUX\r\n"
                                   "Caminho_Base_Dados=/dados/TELV_8/ENTIDADE/\r\n";
    const QByteArray local = "ano=2020\r\nCaminho_Base_Dados=/dados/TELV_8/ENTIDADE/\r\n";
    // Local folders end in the separator of the machine running the test; with a server,
    // SO_Servidor decides instead.
    const QString sep = QDir::separator();
    // The base path is kept as written and only the last part is added: /dados/ with ano=2020 and
    // LINUX gives /dados/ARQ2020/, and kind BA turns 2020 into 2019.
    const FolderCase cases[] = {
        {"Windows server", windowsServer, "B", "SRVDADOS:C:\\TELV_8\\CIDADES\\ENTIDADE\\ARQ2020\\"},
        {"Windows server, previous year", windowsServer, "BA",
         "SRVDADOS:C:\\TELV_8\\CIDADES\\ENTIDADE\\ARQ2019\\"},
        {"kinds in lower case", windowsServer, "ba",
         "SRVDADOS:C:\\TELV_8\\CIDADES\\ENTIDADE\\ARQ2019\\"},
        {"kind b in lower case", windowsServer, "b",
         "SRVDADOS:C:\\TELV_8\\CIDADES\\ENTIDADE\\ARQ2020\\"},
        {"explicit WINDOWS", windowsServer + "SO_Servidor=WINDOWS\r\n", "B",
         "SRVDADOS:C:\\TELV_8\\CIDADES\\ENTIDADE\\ARQ2020\\"},
        {"Linux server", linuxServer, "B", "SRVDADOS:/dados/TELV_8/ENTIDADE/ARQ2020/"},
        {"Linux server, previous year", linuxServer, "BA",
         "SRVDADOS:/dados/TELV_8/ENTIDADE/ARQ2019/"},
        {"Linux in mixed case keeps the backslash",
         "ano=2020\r\nServidor=SRVDADOS\r\nSO_Servidor=Linux\r\n"
         "Caminho_Base_Dados=/dados/TELV_8/ENTIDADE/\r\n",
         "B", "SRVDADOS:/dados/TELV_8/ENTIDADE/ARQ2020\\"},
        {"keys in other case",
         "ANO=2020\r\nservidor=SRVDADOS\r\nso_servidor=LINUX\r\n"
         "caminho_base_dados=/dados/\r\n",
         "B", "SRVDADOS:/dados/ARQ2020/"},
        {"server given as host and port",
         "ano=2020\r\nServidor=127.0.0.1/3050\r\nSO_Servidor=LINUX\r\n"
         "Caminho_Base_Dados=/dados/\r\n",
         "B", "127.0.0.1/3050:/dados/ARQ2020/"},
        {"local folder", local, "B", "/dados/TELV_8/ENTIDADE/ARQ2020" + sep},
        {"local folder, previous year", local, "BA", "/dados/TELV_8/ENTIDADE/ARQ2019" + sep},
        {"no year: folder without it", "Servidor=SRVDADOS\r\nCaminho_Base_Dados=C:\\BASE\\\r\n",
         "B", "SRVDADOS:C:\\BASE\\ARQ\\"},
        {"nothing configured", "", "B", "ARQ" + sep},
    };
    for (const FolderCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeSharedIni("[TELV]\r\n" + c.telv);
        EXPECT_EQ(CaminhoDados(c.tipo), c.expected);
    }
}

TEST_F(CaminhoDadosTest, PreviousYearNeedsAWholeNumber)
{
    // Not a number, empty and missing. B just puts the text after ARQ and accepts all three, but
    // BA has to subtract one and throws.
    for (const QByteArray ano : {"ano=20x0\r\n", "ano=\r\n", ""}) {
        SCOPED_TRACE(ano.toStdString());
        writeSharedIni("[TELV]\r\nServidor=SRVDADOS\r\n" + ano);
        EXPECT_NO_THROW(CaminhoDados("B"));
        EXPECT_THROW(CaminhoDados("BA"), ErroConfiguracao);
    }
    writeSharedIni("[TELV]\r\nano=20x0\r\n");
    // Written out as try and catch because the message is checked too: it must quote the value
    // that could not be read.
    try {
        CaminhoDados("BA");
        FAIL() << "no exception";
    } catch (const ErroConfiguracao &e) {
        EXPECT_TRUE(e.mensagem().contains("'20x0'")) << e.what();
    }
}

TEST_F(CaminhoDadosTest, ReadsTheUsersOwnCopy)
{
    // TERMINAL_SERVICES=S in the shared file sends the reading to the user's copy under APPDATA.
    // The two files differ in year and server, so the result tells which one was used.
    writeSharedIni("[TELV]\r\nTERMINAL_SERVICES=S\r\nano=2021\r\nServidor=COMPARTILHADO\r\n");
    writeFile(appData() + "/Quorvane/TELV_8/TELV.INI",
              "[TELV]\r\nano=2020\r\nServidor=PROPRIO\r\n");
    EXPECT_EQ(CaminhoDados("B"), "PROPRIO:ARQ2020\\");
}

} // namespace
