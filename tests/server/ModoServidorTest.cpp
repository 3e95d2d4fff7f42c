/*
 * Runs the data module and the quadros command against a live Firebird server, located through the
 * settings in TELV.INI. The database is created and filled once for the suite, while the settings
 * are rewritten before each test, so a test can point to a wrong host or password without spoiling
 * the next one.
 */
#include "ComandoQuadros.h"
#include "Diario.h"
#include "FbClient.h"
#include "FbError.h"
#include "FbStatement.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "ServidorFirebird.h"
#include "Tdm.h"
#include "TempDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One real server for the whole suite: starting it takes a few seconds.
class ModoServidor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        servidor = std::make_unique<ServidorFirebird>();
        caminho = servidor->criaBase(QStringLiteral("ARQ2020/TELV2020.FDB"));
        fb::AttachSettings s;
        s.database = caminho;
        s.user = TempDatabase::kUser;
        s.password = TempDatabase::kPassword;
        fb::Attachment base(fb::Client::load(fb::Client::defaultLibraryName()), s);
        fb::Transaction tr(base);
        fb::execute(tr, "INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Câmara de Itaú', '1', '2020')");
        fb::execute(tr, "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
                        "(1, '621200000', '11130311', '2020-03-10', 1, 0, 123.45)");
        // The tests read through other connections, which see these rows only once they are
        // committed.
        tr.commit();
    }
    static void TearDownTestSuite() { servidor.reset(); }

    void SetUp() override
    {
        SetProgramFolder(servidor->pasta());
        ini().writeString("TELV", "ano", "2020");
        ini().writeString("TELV", "Servidor", "localhost");
        ini().writeString("TELV", "SO_Servidor", "LINUX");
        ini().writeString("TELV", "Caminho_Base_Dados", servidor->pasta());
    }
    // Also runs when a test stops early, so a wrong password left in the environment does not
    // reach the next test.
    void TearDown() override
    {
        SetProgramFolder(QString());
        qunsetenv("TELV_DB_SENHA");
    }
    static IniFile ini() { return IniFile(servidor->pasta(), QStringLiteral("TELV.INI")); }

    static inline std::unique_ptr<ServidorFirebird> servidor;
    static inline QString caminho;
};

TEST_F(ModoServidor, ConnectsThroughServerAndReadsTheClientRecord)
{
    EXPECT_TRUE(Tdm::TestaBase("TELV2020.FDB", "D"));
    Tdm modulo;
    EXPECT_EQ(modulo.cdsCliente().CLNT1, "Câmara de Itaú");
}

TEST_F(ModoServidor, QuadrosCommandRunsOverTheServer)
{
    QString saida, erros;
    QTextStream s(&saida), e(&erros);
    const int codigo = executaComandoQuadros({"1", "--fim", "31/03/2020", "--formato", "json"}, s, e);
    s.flush();
    e.flush();
    ASSERT_EQ(codigo, 0) << erros.toStdString();
    // The credit of 10 March falls before the end date given, and the JSON output writes it with a
    // decimal point.
    EXPECT_TRUE(saida.contains("123.45")) << saida.toStdString();
}

TEST_F(ModoServidor, WrongPasswordAndUnreachableServerGiveTheStartUpMessage)
{
    qputenv("TELV_DB_SENHA", "errada");
    EXPECT_FALSE(Tdm::TestaBase("TELV2020.FDB", "D"));
    EXPECT_THROW(Tdm(), ErroInicializacao);
    // The right password has to be back before the host is changed, otherwise the second failure
    // could still come from the login.
    qunsetenv("TELV_DB_SENHA");

    // Firebird reads this as host/port; the test relies on no server listening on that port.
    ini().writeString("TELV", "Servidor", "127.0.0.1/3059");
    try {
        Tdm modulo;
        FAIL() << "expected the start-up message";
    } catch (const ErroInicializacao &e) {
        EXPECT_EQ(e.mensagem(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
    }
}

TEST_F(ModoServidor, UnreachableServerCarriesItsIscCode)
{
    fb::AttachSettings s;
    // The file path follows the host and port after a colon, which makes the client library use
    // the network instead of opening the file itself.
    s.database = "127.0.0.1/3059:" + servidor->pasta() + "ARQ2020/TELV2020.FDB";
    s.user = TempDatabase::kUser;
    s.password = TempDatabase::kPassword;
    try {
        fb::Attachment a(fb::Client::load(fb::Client::defaultLibraryName()), s);
        FAIL() << "expected fb::Error";
    } catch (const fb::Error &e) {
        EXPECT_TRUE(e.hasCode(335544721)) << e.what(); // isc_network_error
    }
}

} // namespace
