/*
 * Runs the quadros program as separate processes against one database and checks that running them
 * together changes neither their output nor the revenue codes they rebuild. Each comparison first
 * runs the requests one after another as the reference, then starts the same requests at once and
 * compares outputs pair by pair and the RECTAB contents as a whole. One fixture goes through a
 * Firebird server, the other through the embedded engine on a local file, including a file already
 * held by another process.
 */
#include "AnoDemo.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "ProcessosQuadros.h"
#include "ServidorFirebird.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// A guard against a hang, far above what the runs take; not a speed target.
constexpr int kPrazoMs = 240000;

const QString kQuadros = QStringLiteral(QUADROS_PATH);

// Builds the line shown when a check fails, for example "quadros 1 --fim 31/03/2020 -> exit 4:
// ..." with the error output at the end. The deadline is tested first, because a killed process
// has no meaningful exit code.
std::string descreve(const ExecucaoQuadros &p)
{
    std::ostringstream texto;
    texto << "quadros " << p.argumentos.join(' ').toStdString() << " -> "
          << (p.terminou ? (p.caiu ? "crashed" : "exit " + std::to_string(p.codigo)) : "killed at the deadline")
          << ": " << p.erros.toStdString();
    return texto.str();
}

// Uses EXPECT so that every failing run is reported, not just the first. A zero exit is not
// enough: the output must also contain the tables key of the JSON.
void esperaSucesso(const std::vector<ExecucaoQuadros> &execucoes)
{
    for (const ExecucaoQuadros &p : execucoes) {
        EXPECT_TRUE(p.terminou && !p.caiu && p.codigo == 0) << descreve(p);
        EXPECT_TRUE(p.saida.contains("\"tables\"")) << descreve(p);
    }
}

// Pairs the runs by position, so both vectors must come from the same request list in the same
// order. The size check guards the indexing below it.
void esperaMesmasTabelas(const std::vector<ExecucaoQuadros> &juntos, const std::vector<ExecucaoQuadros> &serie)
{
    ASSERT_EQ(juntos.size(), serie.size());
    for (size_t i = 0; i < juntos.size(); ++i)
        EXPECT_TRUE(juntos[i].saida == serie[i].saida) << "tables differ from the serial run: " << descreve(juntos[i]);
}

using Linhas = std::vector<std::vector<QString>>;

// Opens its own short-lived connection, so it sees only what the other processes have committed.
// Null codes become a visible marker, which keeps them distinct from empty text when two snapshots
// are compared.
Linhas codigosReceita(const fb::AttachSettings &conexao)
{
    fb::Attachment base(fb::Client::load(fb::Client::defaultLibraryName()), conexao);
    fb::Transaction tr(base, fb::Transaction::Access::ReadOnly);
    Linhas linhas;
    for (const fb::Row &r : fb::query(tr, "SELECT CODRE, CODRENUMERO FROM RECTAB ORDER BY CODRE").rows)
        linhas.push_back({r[0].toString(), r[1].isNull() ? QStringLiteral("<null>") : r[1].toString()});
    return linhas;
}

// RECTAB as a database that no Quadro 1 run has touched yet.
void apagaCodigosReconstruidos(const fb::AttachSettings &conexao)
{
    fb::Attachment base(fb::Client::load(fb::Client::defaultLibraryName()), conexao);
    fb::Transaction tr(base);
    fb::execute(tr, "UPDATE RECTAB SET CODRENUMERO = NULL");
    // The child processes use their own connections and would not see the cleared codes before
    // this commit.
    tr.commit();
}

// One server and one generated year for the suite: making them takes several seconds.
class ConcorrenciaNoServidor : public ::testing::Test
{
protected:
    // The year is created on the server, so the server must exist first; the teardown releases
    // them in the opposite order.
    static void SetUpTestSuite()
    {
        servidor = std::make_unique<ServidorFirebird>();
        ano = std::make_unique<AnoDemo>(*servidor, 4000);
    }
    static void TearDownTestSuite()
    {
        ano.reset();
        servidor.reset();
    }

    // Static because GoogleTest builds a new fixture object for each test, while these two must
    // last for the whole suite.
    static inline std::unique_ptr<ServidorFirebird> servidor;
    static inline std::unique_ptr<AnoDemo> ano;
};

TEST_F(ConcorrenciaNoServidor, EightMixedRunsStartedTogetherAllSucceedWithTheTablesOfASerialRun)
{
    const std::vector<QStringList> pedidos = OitoPedidosMistos(ano->pasta());
    // Quadros 2 and 5 read the codes that Quadro 1 rebuilds: start both passes from the table as
    // a first Quadro 1 run leaves it.
    esperaSucesso(rodaEmSerie(kQuadros, {pedidos.front()}, kPrazoMs));
    const std::vector<ExecucaoQuadros> serie = rodaEmSerie(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(serie);
    // Taken before the simultaneous pass, which may write the same codes again.
    const Linhas codigosSerie = codigosReceita(ano->conexao());

    const std::vector<ExecucaoQuadros> juntos = rodaJuntos(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(juntos);
    esperaMesmasTabelas(juntos, serie);
    EXPECT_EQ(codigosReceita(ano->conexao()), codigosSerie);
}

TEST_F(ConcorrenciaNoServidor, Quadro1RunsRebuildingTogetherLeaveTheCodesOfASerialRun)
{
    std::vector<QStringList> pedidos;
    // Five dates at two scales give ten requests. 31/03/2020 appears twice, so identical requests
    // also compete with each other.
    for (const char *fim : {"31/01/2020", "31/03/2020", "31/03/2020", "30/06/2020", "31/12/2020"})
        for (const char *escala : {"1", "1000"})
            pedidos.push_back({"1", "--fim", fim, "--escala", escala, "--formato", "json", "--config", ano->pasta()});

    apagaCodigosReconstruidos(ano->conexao());
    const std::vector<ExecucaoQuadros> serie = rodaEmSerie(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(serie);
    const Linhas codigosSerie = codigosReceita(ano->conexao());
    ASSERT_FALSE(codigosSerie.empty());
    // Without this check, two passes that both left the codes null would compare as equal.
    for (const auto &linha : codigosSerie)
        EXPECT_NE(linha[1], "<null>") << linha[0].toStdString();

    // Clearing the codes again makes the simultaneous runs rebuild them for real, instead of
    // finding the serial pass's results in place.
    apagaCodigosReconstruidos(ano->conexao());
    const std::vector<ExecucaoQuadros> juntos = rodaJuntos(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(juntos);
    esperaMesmasTabelas(juntos, serie);
    EXPECT_EQ(codigosReceita(ano->conexao()), codigosSerie);
}

// Without a server the embedded engine opens the file, in Classic mode through the program's
// private engine root: processes share the file as they share a server's database.
class ConcorrenciaEmbutida : public ::testing::Test
{
protected:
    // Declared before the year so that the directory exists when the database is created in it and
    // is removed only after the year object is gone.
    QTemporaryDir pasta;
    AnoDemo ano{pasta.path() + QStringLiteral("/dados"), 1500};

    // Compared byte for byte with the program's error output, so the accents are UTF-8 and the
    // final line break is part of the text.
    static inline const QByteArray kMensagemEmUso =
        "A Base de Dados do sistema está aberta por outro programa neste computador. Sem um servidor de "
        "banco de dados (chave Servidor do TELV.INI), só um programa por vez pode usá-la: feche o outro "
        "programa e tente de novo. O Sistema será finalizado.\n";
};

TEST_F(ConcorrenciaEmbutida, ASecondProcessOnAnOpenLocalFileRunsBesideIt)
{
    const std::vector<QStringList> pedido = {OitoPedidosMistos(ano.pasta()).front()};
    const std::vector<ExecucaoQuadros> sozinho = rodaEmSerie(kQuadros, pedido, kPrazoMs);
    esperaSucesso(sozinho);

    // This process holds the file, as a Quadro screen left open would.
    fb::Attachment aberta(fb::Client::load(fb::Client::defaultLibraryName()), ano.conexao());
    fb::Transaction leitura(aberta, fb::Transaction::Access::ReadOnly);
    // The query proves that this process really has the file open and readable. Its transaction
    // stays open during the next run, so the two overlap.
    ASSERT_FALSE(fb::query(leitura, "SELECT COUNT(*) FROM CONDIA_TCE").rows.empty());
    const std::vector<ExecucaoQuadros> junto = rodaEmSerie(kQuadros, pedido, kPrazoMs);
    esperaSucesso(junto);
    esperaMesmasTabelas(junto, sozinho);
}

TEST_F(ConcorrenciaEmbutida, AFileHeldByAnEngineInTheMachinesOwnModeGetsAPortugueseMessage)
{
    // isql-fb with the machine's configuration: SuperServer, the file held for its process alone.
    QProcess outro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The FIREBIRD variable would redirect the engine to another root directory and its
    // configuration; removing it leaves isql-fb with the machine's own.
    ambiente.remove(QStringLiteral("FIREBIRD"));
    outro.setProcessEnvironment(ambiente);
    outro.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           ano.conexao().database});
    ASSERT_TRUE(outro.waitForStarted()) << outro.errorString().toStdString();
    // The answer to this query is the sign that isql-fb has opened the database; a started process
    // alone would not show that the file is held.
    outro.write("SELECT 'ABERTA' FROM RDB$DATABASE;\n");
    QByteArray vista;
    const QDeadlineTimer prazo(30000);
    // Output may arrive in pieces, so it is accumulated until the whole answer is there, within a
    // 30-second limit.
    while (!vista.contains("ABERTA\n") && !prazo.hasExpired() && outro.waitForReadyRead(1000))
        vista += outro.readAllStandardOutput();
    ASSERT_TRUE(vista.contains("ABERTA")) << vista.toStdString() << outro.readAllStandardError().toStdString();

    const ExecucaoQuadros r = rodaEmSerie(kQuadros, {OitoPedidosMistos(ano.pasta()).front()}, kPrazoMs).front();
    // Ending its input makes isql-fb quit and release the file. This has to come after the run
    // above, which needs the file still held.
    outro.closeWriteChannel();
    outro.waitForFinished();
    EXPECT_TRUE(r.terminou && !r.caiu) << descreve(r);
    EXPECT_EQ(r.codigo, 4) << descreve(r);
    EXPECT_EQ(r.erros, kMensagemEmUso);
    EXPECT_TRUE(r.saida.isEmpty());
}

TEST_F(ConcorrenciaEmbutida, ProcessesStartedTogetherOnOneLocalFileAllSucceedWithTheTablesOfASerialRun)
{
    const std::vector<QStringList> pedidos = OitoPedidosMistos(ano.pasta());
    // Quadro 1 runs once beforehand so that the serial and the simultaneous pass both start from
    // codes already rebuilt.
    esperaSucesso(rodaEmSerie(kQuadros, {pedidos.front()}, kPrazoMs));
    const std::vector<ExecucaoQuadros> serie = rodaEmSerie(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(serie);
    const Linhas codigosSerie = codigosReceita(ano.conexao());

    const std::vector<ExecucaoQuadros> juntos = rodaJuntos(kQuadros, pedidos, kPrazoMs);
    esperaSucesso(juntos);
    esperaMesmasTabelas(juntos, serie);
    EXPECT_EQ(codigosReceita(ano.conexao()), codigosSerie);
}

} // namespace
