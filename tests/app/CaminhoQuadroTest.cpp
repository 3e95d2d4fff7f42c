/*
 * Drives the program as a user would, from the main window through the annex menu and the report
 * form to the print preview, on a generated demo database. The expected total is first calculated
 * directly, without windows, and then looked for in the text of the preview's pages. Since modal
 * windows block the code that opens them, the steps inside them are registered beforehand as
 * polling timers, nested in the order in which the windows appear.
 */
#include "DemoDatabase.h"
#include "DisplayFormat.h"
#include "ExecucaoQuadro.h"
#include "PreviewDialog.h"
#include "ProgramFolder.h"
#include "TFrmMenuAnexos.h"
#include "TFrmPrincipalCorvalen.h"
#include "TFrmQuadro.h"
#include "Tdm.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `acao` on the first visible top-level window of type W once it appears: how a test reaches
// a modal window while the code that opened it waits for it to close.
template<typename W>
QPointer<QTimer> quandoAparecer(std::function<void(W *)> acao)
{
    // The timer has no parent and deletes itself once the window is found. Otherwise it keeps
    // polling until the caller deletes it through the returned pointer, which becomes null by
    // itself after deletion.
    auto *espera = new QTimer;
    QObject::connect(espera, &QTimer::timeout, [espera, acao] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *janela = qobject_cast<W *>(w); janela && janela->isVisible()) {
                // Stopped before the action runs, because the action may open another modal window
                // whose event loop would fire this timer again.
                espera->stop();
                espera->deleteLater();
                acao(janela);
                return;
            }
    });
    espera->start(50);
    return espera;
}

// The Quadro 1 total of a fiscal year's first quarter, as the report prints it.
QString totalQuadro1(Tdm &principal)
{
    mem::MemTable cdsQ1;
    SemTelaEspera semTela;
    // An empty string means that the calculation succeeded.
    EXPECT_EQ(ExecutaQuadro({1, QDate(2020, 3, 31), 1, QStringLiteral("O")}, principal, {&cdsQ1}, semTela), QString());
    for (int linha = 0; linha < cdsQ1.rowCount(); ++linha)
        if (cdsQ1.value(linha, "TITULO").toString().trimmed() == "TOTAL DE RECEITAS")
            return rpt::formatValue(cdsQ1.value(linha, "ACUMULADO"), QStringLiteral("#,0.00;-#,0.00"));
    ADD_FAILURE() << "no total row";
    return {};
}

TEST(CaminhoDoContador, FromTheMainWindowToTheQuadro1PreviewOfADemoYear)
{
    // Declared first and so destroyed last, after the objects that work with the database in it.
    QTemporaryDir pasta;
    demo::DemoOptions opcoes;
    opcoes.linhas = 3000;
    opcoes.semente = 2020;
    const demo::DemoResult ano = demo::DemoDatabase::create(pasta.path(), opcoes);
    SetProgramFolder(ano.paths.pasta);
    Tdm principal;
    // The global points to a local object, so it is set back to null before the test ends.
    dm = &principal;
    const QString total = totalQuadro1(principal);
    ASSERT_FALSE(total.isEmpty());

    TFrmPrincipalCorvalen janela({"tl", "S", "Ana"});
    janela.show();
    QTest::mouseClick(janela.findChild<QToolButton *>("SpeedButton9"), Qt::LeftButton);
    ASSERT_NE(FrmMenuAnexos, nullptr);

    QStringList mensagens;
    QStringList paginas;
    bool telaVista = false;
    // Registered before the click on the list, which returns after the form has closed. The
    // actions capture locals by reference, which is valid because they run during that click.
    quandoAparecer<TFrmQuadro>([&](TFrmQuadro *tela) {
        telaVista = true;
        auto *combo = tela->findChild<QComboBox *>("cbMesRef");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down); // "1 - Janeiro - Fevereiro - Março"
        // Has to be waiting before the print button is clicked, as that click does not return
        // while the preview is open.
        quandoAparecer<rpt::PreviewDialog>([&](rpt::PreviewDialog *preview) {
            for (const rpt::Page &pagina : preview->document().pages)
                for (const rpt::Item &item : pagina.items)
                    if (const auto *texto = std::get_if<rpt::TextItem>(&item))
                        paginas << texto->text;
            // Closes the preview so that the print click can return.
            preview->reject();
        });
        // An unexpected message box would block the test for good. Its text is kept and the box
        // closed, and the test later requires that there was none.
        QPointer<QTimer> caixas = quandoAparecer<QMessageBox>([&](QMessageBox *caixa) {
            mensagens << caixa->text();
            caixa->reject();
        });
        QTest::mouseClick(tela->findChild<QPushButton *>("BtnImprimir"), Qt::LeftButton);
        // Normally no box appeared and the timer still runs; it must not outlive the locals its
        // action refers to. If it has already deleted itself, the pointer is null and this does
        // nothing.
        delete caixas.data();
        // Closes the form, which lets the click on the list return.
        QTest::mouseClick(tela->findChild<QPushButton *>("btncancel"), Qt::LeftButton);
    });
    QTreeWidget *lista = FrmMenuAnexos->lista();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(0)).center());

    // Without this check, a form that never opened would show up just as missing page texts.
    EXPECT_TRUE(telaVista);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    EXPECT_FALSE(paginas.filter("TOTAL DE RECEITAS").isEmpty());
    // The printed total must match the one calculated without the windows, so the form passed on
    // the right quarter and year.
    EXPECT_TRUE(paginas.contains(total)) << total.toStdString();
    EXPECT_TRUE(paginas.contains("Período: 01/01/2020  até  31/03/2020"));
    EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Checked);
    dm = nullptr;
    SetProgramFolder(QString());
}

} // namespace
