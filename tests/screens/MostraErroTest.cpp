/*
 * Checks how an exception caught at the edge of the screen code reaches the user through
 * MostraErro. The fixture opens a fiscal-year database and points the globals dm and
 * frmAppException at its own objects, so the messages are collected for the test to read. Errors
 * come from the server itself or are made up by their text alone. The last test works without the
 * fixture and needs frmAppException to be null.
 */
#include "AnoFiscalTeste.h"
#include "Diario.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MensagensAnotadas.h"
#include "MostraErro.h"
#include "ReportSink.h"
#include "TelaEspera.h"
#include "Tdm.h"
#include "TdmQuadro1.h"
#include "TfrmAppException.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts documents instead of showing them, so a test can tell that a failed run delivered none.
class NenhumDocumento : public rpt::ReportSink
{
public:
    void present(const rpt::Document &) override { ++apresentados; }
    int apresentados = 0;
};

// A fiscal year, its main data module, and the exception screen writing into `mensagens`.
class MostraErroNaFronteira : public ::testing::Test, public AnoFiscalTeste
{
protected:
    MostraErroNaFronteira()
    {
        db.run("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Prefeitura de Teste', '1', '2020')");
        dm = &principal;
        frmAppException = &excecoes;
    }
    // The globals are cleared before the members they point to are destroyed. This also restores
    // the null frmAppException that the test without a fixture requires.
    ~MostraErroNaFronteira() override
    {
        frmAppException = nullptr;
        dm = nullptr;
    }

    // The server numbers its connections, so an equal number means the same connection and a
    // different one means it was reopened.
    qint64 conexaoAtual()
    {
        fb::Transaction t(principal.Conexao());
        return fb::query(t, "SELECT CURRENT_CONNECTION FROM RDB$DATABASE").rows.at(0).at(0).toLongLong();
    }

    Tdm principal;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
};

TEST_F(MostraErroNaFronteira, ServerErrorDuringAQuadroRunReachesTheUserInPortuguese)
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 1), 1, "0.00", "10.00"}});
    // The trigger below fires per updated row, so RECTAB needs a row that the run will update;
    // with none, no error would arise.
    db.run("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.03.11', 'IRRF')");
    db.run("CREATE EXCEPTION E_RECTAB 'Tabela de receitas em manutencao'");
    {
        // One statement with semicolons inside, so not through run().
        fb::Transaction t(db.attachment());
        fb::execute(t, "CREATE TRIGGER RECTAB_BU FOR RECTAB BEFORE UPDATE AS BEGIN EXCEPTION E_RECTAB; END");
        t.commit();
    }
    principal.ReabreConexao(); // sees the new metadata

    TdmQuadro1 modulo(principal);
    SemTelaEspera espera;
    NenhumDocumento saida;
    QPushButton imprimir(QStringLiteral("&Imprimir"));
    QObject::connect(&imprimir, &QPushButton::clicked, &imprimir, [&] {
        // Caught inside the slot, because Qt does not support exceptions passing through its event
        // handling. The click is handled before mouseClick returns, so the message is already
        // there to check.
        try {
            modulo.imprime("01/01/2020", "31/03/2020", QDate(2020, 1, 1), QDate(2020, 3, 31), espera, saida);
        } catch (const std::exception &e) {
            MostraErro(e, &imprimir);
        }
    });
    imprimir.show();
    QTest::mouseClick(&imprimir, Qt::LeftButton);

    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    const QString texto = mensagens.mostradas[0].texto;
    EXPECT_TRUE(texto.startsWith("Exceção encontrata no banco de dados. ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Tabela de receitas em manutencao")) << texto.toStdString();
    EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
    EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Informacao);
    EXPECT_EQ(saida.apresentados, 0);
}

TEST_F(MostraErroNaFronteira, AStatementOnAMissingTableShowsTheServersText)
{
    try {
        fb::Transaction t(principal.Conexao());
        fb::query(t, "SELECT X FROM TABELA_QUE_NAO_EXISTE");
        FAIL() << "sem erro";
    } catch (const std::exception &e) {
        MostraErro(e, nullptr);
    }
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].titulo, "Atenção");
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("TABELA_QUE_NAO_EXISTE"));
}

TEST_F(MostraErroNaFronteira, ALostConnectionOpensTheConnectionAgain)
{
    const qint64 antes = conexaoAtual();
    // Nothing is wrong with the real connection: the wording of the error is enough for MostraErro
    // to treat it as lost and reopen it.
    MostraErro(std::runtime_error("Unable to complete network request to host"), nullptr);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    EXPECT_NE(conexaoAtual(), antes);
}

TEST_F(MostraErroNaFronteira, AFailedReopeningIsShownInTurnAndTheOldConnectionStays)
{
    const qint64 antes = conexaoAtual();
    // Changed after the fixture has connected, so it affects the reopening alone. The first
    // message reports the lost connection, the second the failure to open the new path.
    ini().writeString("TELV", "Caminho_Base_Dados", pasta() + "nao_existe/");
    MostraErro(std::runtime_error("Unable to complete network request to host"), nullptr);
    ASSERT_EQ(mensagens.mostradas.size(), 2u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    EXPECT_EQ(mensagens.mostradas[1].titulo, "Atenção");
    EXPECT_FALSE(mensagens.mostradas[1].texto.isEmpty());
    EXPECT_EQ(conexaoAtual(), antes);
}

TEST(MostraErroSemTela, BeforeStartUpTheErrorsOwnTextIsShown)
{
    ASSERT_EQ(frmAppException, nullptr);
    QString mostrado;
    // Queued beforehand because MostraErro blocks in the message box. The timer fires in the box's
    // own event loop, copies the text and closes it; otherwise the test would wait forever.
    QTimer::singleShot(0, [&mostrado] {
        if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            mostrado = caixa->text();
            caixa->close();
        }
    });
    MostraErro(std::runtime_error("falha sem tela"), nullptr);
    EXPECT_EQ(mostrado, "falha sem tela");
}

} // namespace
