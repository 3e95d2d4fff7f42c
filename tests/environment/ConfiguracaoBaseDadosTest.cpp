/*
 * Checks the database file names, the full connection path and the client library name taken from
 * the TELV section of TELV.INI. The full path is the folder of the year followed by the file name,
 * so ARQ2020 goes with TELV2020.FDB. Each case writes its own file before asking for the values.
 */
#include "EnvironmentTest.h"

#include "ConfiguracaoBaseDados.h"
#include "ErroConfiguracao.h"

#include <QDir>

namespace
{

using ConfiguracaoBaseDadosTest = EnvironmentTest;

#ifdef Q_OS_WIN
const QString kClientePadrao = QStringLiteral("fbclient.dll");
#else
// Expected when the DLL key is missing, and equally when it is present but empty.
const QString kClientePadrao = QStringLiteral("libfbclient.so.2");
#endif

struct ConnectionCase {
    const char *name;
    QByteArray telv; // lines of section TELV
    QString arquivo;
    QString arquivoAnterior;
    QString caminho;
    QString biblioteca;
};

TEST_F(ConfiguracaoBaseDadosTest, ConnectionSettings)
{
    const QString sep = QDir::separator();
    const ConnectionCase cases[] = {
        {"server",
         "ano=2020\r\nServidor=SRVDADOS\r\nCaminho_Base_Dados=C:\\TELV_8\\ENTIDADE\\\r\n"
         "DLL=fbclient3.dll\r\n",
         "TELV2020.FDB", "TELV2019.FDB", "SRVDADOS:C:\\TELV_8\\ENTIDADE\\ARQ2020\\TELV2020.FDB",
         "fbclient3.dll"},
        {"local", "ano=2021\r\nCaminho_Base_Dados=/dados/\r\n", "TELV2021.FDB", "TELV2020.FDB",
         "/dados/ARQ2021" + sep + "TELV2021.FDB", kClientePadrao},
        {"DLL present but empty", "ano=2020\r\nDLL=\r\n", "TELV2020.FDB", "TELV2019.FDB",
         "ARQ2020" + sep + "TELV2020.FDB", kClientePadrao},
        {"ano missing: file of 2005, folder without a year", "Caminho_Base_Dados=/dados/\r\n",
         "TELV2005.FDB", "TELV2008.FDB", "/dados/ARQ" + sep + "TELV2005.FDB", kClientePadrao},
    };
    for (const ConnectionCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeSharedIni("[TELV]\r\n" + c.telv);
        EXPECT_EQ(NomeArquivoBase(), c.arquivo);
        // Normally the configured year less one, but without ano the two names have separate fixed
        // years, 2005 and 2008.
        EXPECT_EQ(NomeArquivoBaseAnterior(), c.arquivoAnterior);
        EXPECT_EQ(CaminhoBaseDados(), c.caminho);
        EXPECT_EQ(BibliotecaCliente(), c.biblioteca);
    }
}

TEST_F(ConfiguracaoBaseDadosTest, TestedPathReadsDAsB)
{
    writeSharedIni("[TELV]\r\nano=2020\r\nServidor=SRV\r\nCaminho_Base_Dados=C:\\B\\\r\n");
    // D gives the folder that B gives, and DA goes to the previous year, ARQ2019. The file name
    // comes from the caller and is appended unchanged.
    EXPECT_EQ(CaminhoArquivoBase("TELV2020.FDB", "D"), "SRV:C:\\B\\ARQ2020\\TELV2020.FDB");
    EXPECT_EQ(CaminhoArquivoBase("TELV2019.FDB", "DA"), "SRV:C:\\B\\ARQ2019\\TELV2019.FDB");
    EXPECT_EQ(CaminhoArquivoBase("TELV2020.FDB", "B"), "SRV:C:\\B\\ARQ2020\\TELV2020.FDB");
}

TEST_F(ConfiguracaoBaseDadosTest, PreviousYearFileNeedsAWholeNumber)
{
    writeSharedIni("[TELV]\r\nano=dois mil\r\n");
    // The current name takes the text as it stands; only the previous year needs arithmetic and so
    // a number.
    EXPECT_EQ(NomeArquivoBase(), "TELVdois mil.FDB");
    EXPECT_THROW(NomeArquivoBaseAnterior(), ErroConfiguracao);
}

} // namespace
