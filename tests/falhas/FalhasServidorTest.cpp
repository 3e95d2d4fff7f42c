#include "ComandoQuadros.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "ProcessoQuadros.h"
#include "ServidorFirebird.h"
#include "Tdm.h"
#include "TempDatabase.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

fb::AttachSettings comoSuite(const QString &caminho)
{
    fb::AttachSettings s;
    s.database = caminho;
    s.user = TempDatabase::kUser;
    s.password = TempDatabase::kPassword;
    return s;
}

fb::Client &cliente()
{
    return fb::Client::load(fb::Client::defaultLibraryName());
}

// A small journal, and a revenue code whose rebuilt number is still missing, so that a Quadro 1
// run must write its RECTAB row.
void preparaAno(const QString &caminho)
{
    fb::Attachment base(cliente(), comoSuite(caminho));
    fb::Transaction tr(base);
    fb::execute(tr, "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
                    "(1, '621200000', '11130311', '2020-03-10', 1, 0, 123.45)");
    fb::execute(tr, "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11.00', 'IRRF')");
    tr.commit();
}

// Another program that changed the RECTAB row and keeps its transaction open: a Quadro 1 run
// waits in the rebuild for as long as this lives (up to its five lock waits).
struct LinhaReceitaSegura
{
    explicit LinhaReceitaSegura(const QString &caminho)
        : base(cliente(), comoSuite(caminho)), tr(base)
    {
        fb::execute(tr, "UPDATE RECTAB SET NOMRE = 'IRRF alterado' WHERE CODRE = '1113.03.11.00'");
    }
    fb::Attachment base;
    fb::Transaction tr;
};

// True while the command's connection is inside its statement on RECTAB: the rebuild waiting
// for the row held above.
bool comandoEsperaNaReconstrucao(const QString &caminho, qint64 pid)
{
    fb::Attachment monitor(cliente(), comoSuite(caminho));
    fb::Transaction tr(monitor);
    const fb::ResultSet rs = fb::query(
        tr, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$ATTACHMENTS A "
                           "ON A.MON$ATTACHMENT_ID = S.MON$ATTACHMENT_ID "
                           "WHERE A.MON$REMOTE_PID = ? AND S.MON$STATE = 1 "
                           "AND S.MON$SQL_TEXT CONTAINING 'UPDATE RECTAB'"),
        {pid});
    return rs.rows.front().front().toLongLong() > 0;
}

// The faults of server mode, against a real server on 127.0.0.1, in the order they can happen
// to one server: a refused login, the server dying under a run, no server at all.
TEST(FalhasComServidor, RefusedLoginKilledServerAndStoppedServer)
{
    ServidorFirebird servidor;
    const QString caminho = servidor.criaBase(QStringLiteral("ARQ2020/TELV2020.FDB"));
    preparaAno(caminho);
    const IniFile ini(servidor.pasta(), QStringLiteral("TELV.INI"));
    ini.writeString("TELV", "ano", "2020");
    ini.writeString("TELV", "Servidor", "localhost");
    ini.writeString("TELV", "SO_Servidor", "LINUX");
    ini.writeString("TELV", "Caminho_Base_Dados", servidor.pasta());
    // Five waits of five seconds: the run stays in the rebuild long enough to be found there.
    ini.writeString("MERIVON", "ESPERA_BLOQUEIO", "5");
    const QStringList q1 = {"1", "--fim", "31/03/2020", "--config", servidor.pasta()};
    const QStringList q5 = {"5", "--fim", "31/03/2020", "--config", servidor.pasta()};
    const QString naoEncontrada = Tdm::kBaseNaoEncontrada + "\n";

    {
        SCOPED_TRACE("senha errada");
        ProcessoQuadros::Opcoes opcoes;
        opcoes.ambiente.insert("TELV_DB_SENHA", "errada");
        const ProcessoQuadros r = ProcessoQuadros::executa(q5, opcoes);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        EXPECT_EQ(r.erros, naoEncontrada);
        EXPECT_TRUE(r.saida.isEmpty());
    }
    {
        SCOPED_TRACE("servidor morto durante o Quadro 1");
        // The run is killed at a point it is known to have reached and cannot leave: its
        // rebuild waits for a row that another program holds.
        auto outroPrograma = std::make_unique<LinhaReceitaSegura>(caminho);
        QProcess processo;
        const qint64 pid = ProcessoQuadros::inicia(processo, q1, {});
        const QDeadlineTimer prazo(20000);
        bool morto = false;
        while (!morto && processo.state() == QProcess::Running && !prazo.hasExpired()) {
            if (comandoEsperaNaReconstrucao(caminho, pid)) {
                servidor.mata();
                morto = true;
            }
            QThread::msleep(20);
        }
        outroPrograma.reset();
        const ProcessoQuadros r = ProcessoQuadros::aguarda(processo, 60000);
        ASSERT_TRUE(morto) << "the run was never seen waiting in the rebuild: " << r.erros.toStdString();
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        // the lost connection in the window's Portuguese words, not the server's English
        EXPECT_TRUE(r.erros.startsWith("Erro Lendo dados da Conexão") ||
                    r.erros.startsWith("O servidor de rede selecionado"))
            << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty()) << "no table of a broken run may be printed";
    }
    {
        SCOPED_TRACE("servidor parado antes da execução");
        const ProcessoQuadros r = ProcessoQuadros::executa(q5);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        EXPECT_EQ(r.erros, naoEncontrada);
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

} // namespace
