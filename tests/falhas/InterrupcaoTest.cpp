#include "AnoFiscalTeste.h"
#include "ComandoQuadros.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "TempDatabase.h"
#include "InterrupcaoComando.h"
#include "ProcessoQuadros.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// True once process `pid` holds the file open: the program has attached to its database, and
// the embedded engine has had its chance to install its own handlers.
bool abriuArquivo(qint64 pid, const QString &arquivo)
{
    const QString alvo = QFileInfo(arquivo).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == alvo)
            return true;
    return false;
}

bool esperaAbrir(QProcess &processo, const QString &arquivo)
{
    const QDeadlineTimer prazo(60000);
    while (processo.state() == QProcess::Running && !prazo.hasExpired()) {
        if (abriuArquivo(processo.processId(), arquivo))
            return true;
        QThread::msleep(10);
    }
    return false;
}

// An installed fiscal year with a long journal and a revenue code whose rebuilt number is still
// missing, so that a Quadro 1 run must write its RECTAB row.
class Interrupcao : public ::testing::Test, public AnoFiscalTeste
{
protected:
    Interrupcao()
    {
        db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura', '1', '2020')");
        fb::Transaction tr(db.attachment());
        fb::execute(tr, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < 300000) DO BEGIN "
            "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
            "(:I + 1, IIF(MOD(:I, 2) = 0, '621200000', '622130000'), '1113' || LPAD(MOD(:I, 997), 4, '0'), "
            "DATEADD(MOD(:I, 80) DAY TO DATE '2020-01-01'), 1, 0, 1.25); "
            "I = I + 1; END END"));
        fb::execute(tr, "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.00.01.00', 'IPTU')");
        tr.commit();
        base = db.path();
        db.close(); // the program under test attaches through its own engine
        QDir().mkpath(saidas());
    }

    QString saidas() const { return pasta() + QStringLiteral("saidas/"); }
    fb::AttachSettings comoSuite() const
    {
        fb::AttachSettings s;
        s.database = base;
        s.user = TempDatabase::kUser;
        s.password = TempDatabase::kPassword;
        return s;
    }
    // Waits until process `pid` is inside its statement on RECTAB (waiting for the held row), or
    // the process ends; true in the first case.
    bool esperaReconstrucao(QProcess &processo, qint64 pid) const
    {
        const QDeadlineTimer prazo(60000);
        while (processo.state() == QProcess::Running && !prazo.hasExpired()) {
            fb::Attachment monitor(fb::Client::load(fb::Client::defaultLibraryName()), comoSuite());
            fb::Transaction tr(monitor);
            const fb::ResultSet rs = fb::query(
                tr, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$ATTACHMENTS A "
                                   "ON A.MON$ATTACHMENT_ID = S.MON$ATTACHMENT_ID "
                                   "WHERE (A.MON$REMOTE_PID = ? OR A.MON$SERVER_PID = ?) AND S.MON$STATE = 1 "
                                   "AND S.MON$SQL_TEXT CONTAINING 'UPDATE RECTAB'"),
                {pid, pid});
            if (rs.rows.front().front().toLongLong() > 0)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
    QString base;
};

// Output that cannot be written is lost output: exit 4 with its message, never an interruption
// (a pipe of ours taking a standard stream's number) nor a silent death by SIGPIPE.
TEST_F(Interrupcao, ClosedStreamsAndAGoneReaderAreLostOutput)
{
    const struct
    {
        const char *nome;
        std::function<void()> noFilho;
    } casos[] = {
        {"saída fechada", [] { ::close(STDOUT_FILENO); }},
        {"entrada e saída fechadas", [] { ::close(STDIN_FILENO); ::close(STDOUT_FILENO); }},
        {"leitor que já saiu",
         [] {
             int tubo[2];
             if (::pipe(tubo) == 0) {
                 ::close(tubo[0]);
                 ::dup2(tubo[1], STDOUT_FILENO);
                 ::close(tubo[1]);
             }
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ProcessoQuadros::Opcoes opcoes;
        opcoes.noFilho = c.noFilho;
        const ProcessoQuadros r = ProcessoQuadros::executa({"consulta", "--de", "01/01/2020", "--ate", "01/01/2020", "--config", pasta()}, opcoes);
        EXPECT_TRUE(r.terminouBem) << "ended by a signal";
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        EXPECT_EQ(r.erros, "Não foi possível escrever o resultado da consulta.\n");
    }
}

TEST_F(Interrupcao, CommandEndsWithItsMessageAndExitCodeAndLeavesNoFile)
{
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) { // SIGHUP: the terminal was closed
        SCOPED_TRACE(sinal);
        QProcess processo;
        // Interrupted at a point the run is known to have reached and cannot leave: its RECTAB
        // rebuild waits for a row another program holds.
        fb::Attachment outroPrograma(fb::Client::load(fb::Client::defaultLibraryName()), comoSuite());
        fb::Transaction segura(outroPrograma);
        fb::execute(segura, "UPDATE RECTAB SET NOMRE = 'alterado' WHERE CODRE = '1113.00.01.00'");
        const qint64 pid = ProcessoQuadros::inicia(processo,
                                                   {"1", "--fim", "31/03/2020", "--pdf", saidas() + "q1.pdf",
                                                    "--xlsx", saidas() + "q1.xlsx", "--config", pasta()},
                                                   {});
        ASSERT_TRUE(esperaReconstrucao(processo, pid)) << processo.readAllStandardError().toStdString();
        ::kill(pid_t(pid), sinal);
        const ProcessoQuadros r = ProcessoQuadros::aguarda(processo, 30000);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaInterrompida);
        EXPECT_EQ(r.erros, QString::fromUtf8(MensagemOperacaoInterrompida) + "\n");
        EXPECT_TRUE(r.saida.isEmpty());
        EXPECT_TRUE(QDir(saidas()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << QDir(saidas()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
    }
}

// A desktop logout sends SIGTERM to the window: it closes as through its exit button and the
// process ends, rather than staying open over a connection the engine shut down.
TEST_F(Interrupcao, WindowClosesAndTheProgramEndsOnTerminate)
{
    // The module runs from the program folder, beside its TELV.INI.
    const QString janela = pasta() + QStringLiteral("Corvalen2020");
    QFile::remove(janela);
    ASSERT_TRUE(QFile::copy(QStringLiteral(HS_JANELA_EXE), janela));
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processo.setProcessEnvironment(ambiente);
    processo.start(janela, {QStringLiteral("tl"), QStringLiteral("S"), QStringLiteral("contador")});
    ASSERT_TRUE(processo.waitForStarted());
    ASSERT_TRUE(esperaAbrir(processo, base)) << processo.readAllStandardError().toStdString();
    QThread::msleep(500); // the window shown, its loop running
    ASSERT_EQ(processo.state(), QProcess::Running) << processo.readAllStandardError().toStdString();
    ::kill(pid_t(processo.processId()), SIGTERM);
    const bool terminou = processo.waitForFinished(30000);
    if (!terminou)
        processo.kill();
    ASSERT_TRUE(terminou) << "the window went on after SIGTERM";
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 0);
}

} // namespace
