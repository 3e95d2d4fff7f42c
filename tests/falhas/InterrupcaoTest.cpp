#include "AnoFiscalTeste.h"
#include "ComandoQuadros.h"
#include "FbStatement.h"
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

// An installed fiscal year whose journal is long enough that a Quadro 5 run with its PDF and
// spreadsheet takes a while through the embedded engine.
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
        tr.commit();
        base = db.path();
        db.close(); // the program under test attaches through its own engine
        QDir().mkpath(saidas());
    }

    QString saidas() const { return pasta() + QStringLiteral("saidas/"); }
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
        ProcessoQuadros::inicia(processo,
                                {"5", "--fim", "31/03/2020", "--pdf", saidas() + "q5.pdf", "--xlsx",
                                 saidas() + "q5.xlsx", "--config", pasta()},
                                {});
        ASSERT_TRUE(esperaAbrir(processo, base)) << processo.readAllStandardError().toStdString();
        QThread::msleep(300); // well into the run, past the attachment
        ASSERT_EQ(processo.state(), QProcess::Running) << "the run ended before it could be interrupted";
        ::kill(pid_t(processo.processId()), sinal);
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
