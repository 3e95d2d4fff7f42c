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

// A journal long enough that a Quadro 5 run over the server takes a while.
void preencheDiario(const QString &caminho, int linhas)
{
    fb::Attachment base(cliente(), comoSuite(caminho));
    fb::Transaction tr(base);
    fb::execute(tr, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
        "(:I + 1, IIF(MOD(:I, 2) = 0, '621200000', '622130000'), '1113' || LPAD(MOD(:I, 997), 4, '0'), "
        "DATEADD(MOD(:I, 80) DAY TO DATE '2020-01-01'), 1, 0, 1.25); "
        "I = I + 1; END END").arg(linhas));
    tr.commit();
}

// True once the command's own connection (not its throw-away test) runs statements on the journal.
bool comandoConsultaODiario(const QString &caminho, qint64 pid)
{
    fb::Attachment monitor(cliente(), comoSuite(caminho));
    fb::Transaction tr(monitor);
    const fb::ResultSet rs = fb::query(
        tr, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$ATTACHMENTS A "
                           "ON A.MON$ATTACHMENT_ID = S.MON$ATTACHMENT_ID "
                           "WHERE A.MON$REMOTE_PID = ? AND S.MON$SQL_TEXT CONTAINING 'CONDIA_TCE'"),
        {pid});
    return rs.rows.front().front().toLongLong() > 0;
}

// The faults of server mode, against a real server on 127.0.0.1, in the order they can happen
// to one server: a refused login, the server dying under a run, no server at all.
TEST(FalhasComServidor, RefusedLoginKilledServerAndStoppedServer)
{
    ServidorFirebird servidor;
    const QString caminho = servidor.criaBase(QStringLiteral("ARQ2020/TELV2020.FDB"));
    preencheDiario(caminho, 300000);
    const IniFile ini(servidor.pasta(), QStringLiteral("TELV.INI"));
    ini.writeString("TELV", "ano", "2020");
    ini.writeString("TELV", "Servidor", "localhost");
    ini.writeString("TELV", "SO_Servidor", "LINUX");
    ini.writeString("TELV", "Caminho_Base_Dados", servidor.pasta());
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
        SCOPED_TRACE("servidor morto durante o Quadro 5");
        QProcess processo;
        const qint64 pid = ProcessoQuadros::inicia(processo, q5, {});
        const QDeadlineTimer prazo(60000);
        bool morto = false;
        while (!morto && processo.state() == QProcess::Running && !prazo.hasExpired()) {
            if (comandoConsultaODiario(caminho, pid)) {
                servidor.mata();
                morto = true;
            }
            QThread::msleep(20);
        }
        const ProcessoQuadros r = ProcessoQuadros::aguarda(processo, 60000);
        ASSERT_TRUE(morto) << "the run ended before the server could be killed: " << r.erros.toStdString();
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
