/*
 * Checks what Quadro 1 does when another connection holds the RECTAB row it has to update. The
 * fixture plays the other program: it changes the row in a transaction left open, then commits to
 * let it go. The command and the window meet the same conflict, and both must report it with the
 * same message and succeed once the row is free. A successful run leaves nothing to rebuild, so
 * the row is put back before each test.
 */
#include "ComandoQuadros.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "IniFile.h"
#include "MensagensAnotadas.h"
#include "ProgramFolder.h"
#include "ReportSink.h"
#include "ServidorFirebird.h"
#include "TFrmQuadro.h"
#include "TelaEspera.h"
#include "TempDatabase.h"
#include "TfrmAppException.h"
#include "Tdm.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The command prints this text followed by a line break, while the window's message has to end
// with it.
const QString kMensagem = "Outro programa está alterando a tabela de receitas (RECTAB) e não a liberou. "
                          "Aguarde que ele termine e tente novamente.";

// A fiscal year on a real server whose RECTAB row of '1113.03.11.00' has no rebuilt code yet, and
// another program, on a connection of its own, that may hold that row in an open transaction.
class ReceitasBloqueadas : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        servidor = std::make_unique<ServidorFirebird>();
        caminho = servidor->criaBase(QStringLiteral("ARQ2020/TELV2020.FDB"));
        fb::Attachment base(cliente(), configuracao());
        fb::Transaction tr(base);
        fb::execute(tr, "INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Câmara', '1', '2020')");
        fb::execute(tr, "INSERT INTO CONDIA_TCE (ID, BALCO, CODRE, DATAE, IE, DEBIT, CREDI) VALUES "
                        "(1, '621200000', '11130311', '2020-03-10', 1, 0, 123.45)");
        tr.commit();
    }
    static void TearDownTestSuite() { servidor.reset(); }

    void SetUp() override
    {
        fb::Attachment base(cliente(), configuracao());
        fb::Transaction tr(base);
        // Replacing the row, not just adding it, discards the rebuilt code and the changed name
        // that an earlier test may have left.
        fb::execute(tr, "DELETE FROM RECTAB");
        fb::execute(tr, "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11.00', 'IRRF')");
        // Committed here so that this connection holds no lock of its own when the test begins.
        tr.commit();
        SetProgramFolder(servidor->pasta());
        IniFile ini(servidor->pasta(), QStringLiteral("TELV.INI"));
        ini.writeString("TELV", "ano", "2020");
        ini.writeString("TELV", "Servidor", "localhost");
        ini.writeString("TELV", "SO_Servidor", "LINUX");
        ini.writeString("TELV", "Caminho_Base_Dados", servidor->pasta());
        ini.writeString("MERIVON", "ESPERA_BLOQUEIO", "1");
    }
    void TearDown() override { SetProgramFolder(QString()); }

    static fb::Client &cliente() { return fb::Client::load(fb::Client::defaultLibraryName()); }
    static fb::AttachSettings configuracao()
    {
        fb::AttachSettings s;
        s.database = caminho;
        s.user = TempDatabase::kUser;
        s.password = TempDatabase::kPassword;
        return s;
    }

    // The other program changes the row's name and keeps its transaction open.
    void outroProgramaSeguraALinha()
    {
        outroPrograma = std::make_unique<fb::Attachment>(cliente(), configuracao());
        outro = std::make_unique<fb::Transaction>(*outroPrograma);
        // Until this transaction ends, Firebird does not let another one update the same row,
        // though the last committed version can still be read.
        fb::execute(*outro, "UPDATE RECTAB SET NOMRE = 'IRRF alterado' WHERE CODRE = '1113.03.11.00'");
    }
    void outroProgramaTermina()
    {
        // The commit frees the row. The transaction is then dropped before the connection it runs
        // on.
        outro->commit();
        outro.reset();
        outroPrograma.reset();
    }

    // Returns the exit code and adds the error output to erros, so a caller that runs it again has
    // to clear the string first. The report itself is discarded.
    static int quadro1(QString &erros)
    {
        QString saida;
        QTextStream s(&saida), e(&erros);
        const int codigo = executaComandoQuadros({"1", "--fim", "31/03/2020", "--formato", "json"}, s, e);
        e.flush();
        return codigo;
    }

    static inline std::unique_ptr<ServidorFirebird> servidor;
    static inline QString caminho;
    // Members are destroyed in reverse order, so if a test stops with the row still held, the
    // transaction goes before its connection.
    std::unique_ptr<fb::Attachment> outroPrograma;
    std::unique_ptr<fb::Transaction> outro;
};

TEST_F(ReceitasBloqueadas, CommandEndsWithTheMessageAndRunsOnceTheOtherProgramEnds)
{
    outroProgramaSeguraALinha();
    QString erros;
    EXPECT_EQ(quadro1(erros), SaidaFalhaBase);
    EXPECT_EQ(erros, kMensagem + "\n");

    outroProgramaTermina();
    erros.clear();
    // This run finds the row free and stores the rebuilt code, which sets up the next step.
    EXPECT_EQ(quadro1(erros), SaidaOk) << erros.toStdString();

    // Now nothing is left to rebuild: a held row no longer stands in the way.
    outroProgramaSeguraALinha();
    erros.clear();
    // The row is locked exactly as in the first run, but with no update to make, the run only
    // reads it and succeeds.
    EXPECT_EQ(quadro1(erros), SaidaOk) << erros.toStdString();
    outroProgramaTermina();
}

// Counts the documents presented without keeping them; the tests only need to know whether one
// arrived.
class Documentos : public rpt::ReportSink
{
public:
    void present(const rpt::Document &) override { ++recebidos; }
    int recebidos = 0;
};

TEST_F(ReceitasBloqueadas, ScreenShowsTheMessageAndStaysUsable)
{
    Tdm principal;
    SemTelaEspera espera;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes(mensagens);
    frmAppException = &excecoes;
    Documentos saida;
    // Declared last among the locals, so the window is destroyed before the services it was given.
    TFrmQuadro tela(*DiferencasDaTela(1), principal, ServicosTela{espera, mensagens, saida});
    tela.show();
    for (QRadioButton *r : tela.findChildren<QRadioButton *>())
        if (r->text() == "Trimestre")
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
    auto *periodo = tela.findChild<QComboBox *>("cbMesRef");
    periodo->setFocus();
    // Nothing is selected at first, so a single Down picks the first quarter.
    QTest::keyClick(periodo, Qt::Key_Down); // January to March
    auto *imprimir = tela.findChild<QPushButton *>("BtnImprimir");

    // The row is taken only after the window is ready, so the conflict can arise only in the print
    // run.
    outroProgramaSeguraALinha();
    QTest::mouseClick(imprimir, Qt::LeftButton);
    // Keeps processing events while it waits and returns as soon as the message is there; 20000
    // milliseconds is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mensagens.mostradas.empty(); }, 20000));
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    // Only the ending is compared, which leaves room for other words in front of it.
    EXPECT_TRUE(mensagens.mostradas[0].texto.endsWith(kMensagem)) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(saida.recebidos, 0);

    outroProgramaTermina();
    QTest::mouseClick(imprimir, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return saida.recebidos == 1; }, 20000));
    // Still the message of the first attempt: the successful run added none.
    EXPECT_EQ(mensagens.mostradas.size(), 1u);
    // excecoes is a local, so the global pointer must be cleared before the test returns.
    frmAppException = nullptr;
}

} // namespace

