#include "AnoFiscalTeste.h"
#include "Diario.h"
#include "GradeLancamentos.h"
#include "LinhasDiario.h"
#include "MensagensAnotadas.h"
#include "ModeloGrade.h"
#include "TEvDateEdit.h"
#include "TFrmCriticasDiario.h"
#include "TfrmAppException.h"
#include "TelaEspera.h"
#include "Tdm.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Runs each long operation on a thread of its own, as the window does, counting the operations and
// the wait screens they open there.
class EsperaContada : public FabricaTelaEspera
{
public:
    std::unique_ptr<TelaEspera> abre() override
    {
        ++abertas;
        if (QThread::currentThread() == qApp->thread())
            ++abertasForaDaOperacao;
        return std::make_unique<TelaEspera>();
    }
    void executa(const std::function<void(FabricaTelaEspera &)> &operacao) override
    {
        ++execucoes;
        std::exception_ptr falha;
        std::thread trabalho([&] {
            try {
                operacao(*this);
            } catch (...) {
                falha = std::current_exception();
            }
        });
        trabalho.join();
        if (falha)
            std::rethrow_exception(falha);
    }
    int abertas = 0;
    int abertasForaDaOperacao = 0;
    int execucoes = 0;
};

// A year of 2020 with one line timed on 31/12/2020, two undated lines and a clean one.
class TelaCriticas : public ::testing::Test, public AnoFiscalTeste
{
protected:
    TelaCriticas()
    {
        frmAppException = &excecoes;
        Lancamento tarde{"622130100", "", QDate(2020, 12, 31), 1, "10.00", "0.50"};
        tarde.hora = QTime(23, 0);
        Lancamento semData1{"622130100", "", QDate(), 1, "1.00"};
        semData1.semData = true;
        Lancamento semData2 = semData1;
        semData2.debit = "2.25";
        insereLancamentos(db, {tarde, semData1, semData2, {"622130100", "", QDate(2020, 5, 1), 1, "3.00"}});
    }
    ~TelaCriticas() override { frmAppException = nullptr; }

    std::unique_ptr<TFrmCriticasDiario> abre()
    {
        auto tela = std::make_unique<TFrmCriticasDiario>(principal, espera, mensagens);
        tela->resize(1100, 700);
        tela->show();
        // Computed after the show, not inside it: the window showing the panel repaints first.
        EXPECT_EQ(espera.execucoes, 0);
        QCoreApplication::sendPostedEvents(tela.get(), QEvent::MetaCall);
        return tela;
    }
    static int linhaDe(const TFrmCriticasDiario &tela, const QString &critica)
    {
        for (int r = 0; r < tela.criticas().rowCount(); ++r)
            if (tela.criticas().value(r, "CRITICA").toString() == critica)
                return r;
        return -1;
    }
    static QString contagem(const TFrmCriticasDiario &tela, const QString &critica)
    {
        return tela.TabelaCriticas->item(linhaDe(tela, critica), 1)->text();
    }

    Tdm principal;
    EsperaContada espera;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
};

} // namespace

TEST_F(TelaCriticas, ShowsEveryCheckWithATickOrItsCountInRed)
{
    auto tela = abre();
    EXPECT_EQ(tela->windowTitle(), "Críticas do Diário");
    EXPECT_EQ(tela->evDataFim->DateValue(), QDate(2020, 12, 31)); // the configured year's end
    ASSERT_EQ(tela->TabelaCriticas->rowCount(), 10);
    EXPECT_EQ(espera.execucoes, 1);
    EXPECT_EQ(espera.abertas, 1);
    EXPECT_EQ(contagem(*tela, "horario_no_ultimo_dia"), "1");
    EXPECT_EQ(contagem(*tela, "sem_data"), "2");
    EXPECT_EQ(contagem(*tela, "sem_valor"), "✔");
    const QTableWidgetItem *vermelho = tela->TabelaCriticas->item(linhaDe(*tela, "sem_data"), 1);
    const QTableWidgetItem *verde = tela->TabelaCriticas->item(linhaDe(*tela, "sem_valor"), 1);
    EXPECT_EQ(vermelho->foreground().color().red(), 200);
    EXPECT_EQ(verde->foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(tela->TabelaCriticas->item(linhaDe(*tela, "sem_data"), 2)->text(), "3,25");
    EXPECT_EQ(tela->TabelaCriticas->item(linhaDe(*tela, "sem_data"), 0)->text(), "Lançamentos sem data");
    EXPECT_EQ(tela->Grade->modelo().rowCount(), 0); // nothing chosen yet
    // Every check in sight without scrolling; the lines' grid below takes the rest.
    QCoreApplication::processEvents();
    EXPECT_FALSE(tela->TabelaCriticas->verticalScrollBar()->isVisible());
    EXPECT_GT(tela->Grade->height(), 150);
}

TEST_F(TelaCriticas, ChoosingACheckListsItsLinesAndAnotherEndDateRecomputes)
{
    auto tela = abre();
    tela->TabelaCriticas->setFocus();
    tela->TabelaCriticas->setCurrentCell(linhaDe(*tela, "sem_data"), 0);
    const ModeloGrade &m = tela->Grade->modelo();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(Dinheiro::deValor(m.linhas().value(0, LinhasDiario::DEBIT)) +
                  Dinheiro::deValor(m.linhas().value(1, LinhasDiario::DEBIT)),
              Dinheiro::deCentavos(325));
    // The keyboard moves to the next check: the late line of 31/12/2020.
    QTest::keyClick(tela->TabelaCriticas, Qt::Key_Up);
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.texto(0, LinhasDiario::DATAE), "31/12/2020 23:00:00");

    // At 30/12/2020 the same line is no longer on the last day.
    tela->evDataFim->setDateValue(QDate(2020, 12, 30));
    QTest::mouseClick(tela->BtnAtualizar, Qt::LeftButton);
    EXPECT_EQ(contagem(*tela, "horario_no_ultimo_dia"), "✔");
    EXPECT_EQ(m.rowCount(), 0); // the old listing is gone with the old table
    tela->TabelaCriticas->setCurrentCell(linhaDe(*tela, "horario_no_ultimo_dia"), 0);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(mensagens.mostradas.empty());
    // Two tables and two listings, each one long operation behind its wait screen; the listing of
    // a check the table counted no line for reads nothing.
    EXPECT_EQ(espera.execucoes, 4);
    EXPECT_EQ(espera.abertas, 4);
    EXPECT_EQ(espera.abertasForaDaOperacao, 0);
}

TEST_F(TelaCriticas, AnEmptyDateIsRefused)
{
    auto tela = abre();
    tela->evDataFim->setDateValue(QDate());
    QTest::mouseClick(tela->BtnAtualizar, Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].texto, "Informe a data final.");
    EXPECT_EQ(tela->TabelaCriticas->rowCount(), 10); // the last result stays
    EXPECT_EQ(espera.abertas, 1);
}

TEST_F(TelaCriticas, ADatabaseFailureIsShownAndLeavesNoTable)
{
    db.run("DROP TABLE VINCODIGO");
    auto tela = abre();
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("VINCODIGO")) << mensagens.mostradas[0].texto.toStdString();
    EXPECT_EQ(tela->TabelaCriticas->rowCount(), 0);
}
