/*
 * Runs the command as a separate process on a small installation and checks what its user gets:
 * exit code, stderr, stdout and the files left behind. The fixture is also an InstalacaoQuebrada,
 * so each test starts with its own installed year, and quadros() points the command at that
 * folder. The tests go from a broken installation, through a period without data, to outputs that
 * cannot be written or are not regular files.
 */
#include "ComandoQuadros.h"
#include "EntregaResultado.h"
#include "EtapasExecucao.h"
#include "InstalacaoQuebrada.h"
#include "MontagemTemporaria.h"
#include "ProcessoQuadros.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// What the user sees on stderr: our own text, line breaks as the terminal shows them.
QString naTela(QString texto)
{
    // Works on its own copy, so the expected constant keeps its \r: "a\rb" is returned as
    // "a\nb\n".
    return texto.replace(QLatin1Char('\r'), QLatin1Char('\n')) + QLatin1Char('\n');
}

class FalhasDoComando : public ::testing::Test, public InstalacaoQuebrada
{
protected:
    ProcessoQuadros quadros(const QStringList &argumentos, const ProcessoQuadros::Opcoes &opcoes = {})
    {
        return ProcessoQuadros::executa(argumentos + QStringList{"--config", pasta()}, opcoes);
    }
};

TEST_F(FalhasDoComando, BrokenInstallationGivesItsMessageAndExitCodeAndLeavesNothingBehind)
{
    for (const FalhaLocal &falha : falhasLocais()) {
        SCOPED_TRACE(falha.nome);
        falha.quebra(*this);
        // Taken after the break and before the run, so a file the fault removed is not missed, and
        // a difference can only come from the run.
        const QStringList quebrada = conteudo();
        const ProcessoQuadros r = quadros({"2", "--fim", "31/03/2020"});
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        EXPECT_EQ(r.erros, naTela(falha.mensagem(*this)));
        EXPECT_TRUE(r.saida.isEmpty()) << r.saida.toStdString();
        EXPECT_EQ(conteudo(), quebrada) << "the run left files behind";
        // The checks above are EXPECT, not ASSERT, so a failed one still gets here and the next
        // fault starts from a whole installation.
        restaura();
    }
}

TEST_F(FalhasDoComando, PeriodTheJournalDoesNotCoverIsRefused)
{
    // The installed journal has a single line, of 10 March 2020: the other tests ask for
    // 31/03/2020, this one for a month later.
    const ProcessoQuadros r = quadros({"2", "--fim", "30/04/2020"});
    EXPECT_EQ(r.codigo, SaidaPeriodoRecusado);
    EXPECT_EQ(r.erros, naTela(MensagemPeriodoRecusado));
    EXPECT_TRUE(r.saida.isEmpty());
}

TEST_F(FalhasDoComando, TablesLostOnAFullDeviceAreAFailure)
{
    ProcessoQuadros::Opcoes opcoes;
    // On Linux this device opens normally and then fails writes with "no space left", so the loss
    // only shows when the output is written out.
    opcoes.saidaParaArquivo = "/dev/full";
    for (const char *formato : {"csv", "json"}) {
        const ProcessoQuadros r =
            quadros({"1", "--fim", "31/03/2020", "--formato", formato}, opcoes);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase) << formato;
        EXPECT_EQ(r.erros, MensagemSaidaPerdida + "\n");
    }
    // the minimum per quarter alike
    const ProcessoQuadros indice = quadros({"indice", "--ate", "31/03/2020"}, opcoes);
    EXPECT_TRUE(indice.terminouBem);
    EXPECT_EQ(indice.codigo, SaidaFalhaBase);
    EXPECT_EQ(indice.erros, MensagemSaidaPerdida + "\n");
}

// A PDF is written beside its name and renamed when complete, so a failure leaves no file at all;
// Qt's own warnings (a painter that could not begin) stay off the command's stderr.
TEST_F(FalhasDoComando, PdfThatCannotBeWrittenLeavesNoFile)
{
    // A read-only mount refuses writes even to root, which folder permissions would not.
    MontagemTemporaria somenteLeitura("64k", MontagemTemporaria::Modo::SomenteLeitura);
    // Writable, but with too little room for the PDF: the failure is one of space, not of
    // permission.
    MontagemTemporaria cheia("4k");
    struct CasoPdf
    {
        const char *nome;
        QString arquivo;
        // Borrowed: the mounts are declared before the cases and outlive them.
        const MontagemTemporaria *pasta;
    };
    const CasoPdf casos[] = {
        {"pasta em que não se pode gravar", somenteLeitura.pasta() + "Quadro1.pdf", &somenteLeitura},
        {"disco cheio", cheia.pasta() + "Quadro1.pdf", &cheia},
    };
    ProcessoQuadros::Opcoes opcoes;
    // Qt may warn on stderr when XDG_RUNTIME_DIR is missing, and without the other two the command
    // has no screen to draw on. The exact stderr checks below would catch an extra line from
    // either.
    opcoes.ambiente.remove("XDG_RUNTIME_DIR");
    opcoes.ambiente.remove("DISPLAY");
    opcoes.ambiente.remove("QT_QPA_PLATFORM");
    for (const CasoPdf &c : casos) {
        SCOPED_TRACE(c.nome);
        const ProcessoQuadros r = quadros({"1", "--fim", "31/03/2020", "--pdf", c.arquivo}, opcoes);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaFalhaBase);
        EXPECT_EQ(r.erros, naTela("Não foi possível gravar o arquivo PDF \"" + c.arquivo + "\"."));
        EXPECT_TRUE(r.saida.isEmpty());
        // The whole mount is listed, so a partial file under a temporary name would be found too.
        EXPECT_EQ(c.pasta->arquivos(), QStringList());
    }

    // The same run with room to write: a whole PDF and a silent stderr.
    const QString arquivo = pasta() + "Quadro1.pdf";
    const ProcessoQuadros r = quadros({"1", "--fim", "31/03/2020", "--pdf", arquivo}, opcoes);
    EXPECT_EQ(r.codigo, SaidaOk);
    EXPECT_EQ(r.erros, QString());
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF ends with this marker, so a file cut short would not pass; trimmed() drops the line
    // break after it.
    EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
}

} // namespace

namespace {

// --pdf and --xlsx naming a pipe or a folder: a usage error, and the node stays what it was.
TEST_F(FalhasDoComando, AnOutputThatIsNotARegularFileIsRefusedBeforeTheRun)
{
    const QString pipe = pasta() + "saida.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct
    {
        const char *opcao;
        QString caminho;
        const char *oQue;
    } casos[] = {{"--pdf", pipe, "um pipe (FIFO)"}, {"--xlsx", pipe, "um pipe (FIFO)"}, {"--pdf", pasta() + "ARQ2020", "uma pasta"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao + (" " + c.caminho.toStdString()));
        ProcessoQuadros::Opcoes opcoes;
        // Opening a pipe for writing blocks while nobody reads it, so a run that tried would hang;
        // the 30 seconds turn that into a failure.
        opcoes.prazoMs = 30000;
        const ProcessoQuadros r = quadros({"1", "--fim", "31/03/2020", c.opcao, c.caminho}, opcoes);
        EXPECT_TRUE(r.terminouBem);
        EXPECT_EQ(r.codigo, SaidaUsoInvalido);
        // Both values go in with one arg() call, so a % in the path is not taken for a place
        // marker. Only the start of the message is fixed here.
        EXPECT_TRUE(r.erros.startsWith(QStringLiteral("O destino %1 já existe e é %2, não um arquivo comum")
                                           .arg(c.caminho, QString::fromUtf8(c.oQue))))
            << r.erros.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
    // Still there and still no regular file: the run neither deleted the pipe nor renamed an
    // output over it.
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

} // namespace
