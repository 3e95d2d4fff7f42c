/*
 * Checks the way from a printed amount back to the journal lines that make it up. The fixture
 * inserts a small journal, and abrePrevia() prints a Quadro from it and shows the preview with
 * tracing attached. Tests then double-click or press Enter on an amount inside ve(), which reads
 * the modal screen that opens, closes it and returns a copy of what it showed. Since that screen
 * blocks its caller, the reading has to be scheduled before the action starts.
 */
#include "BaseQuadros.h"
#include "LeituraDocumento.h"
#include "MensagensAnotadas.h"
#include "ModuloRelatorio.h"
#include "PageView.h"
#include "PreviewDialog.h"
#include "RastreioDaPrevia.h"
#include "TFrmLancamentosValor.h"
#include "Tdm.h"
#include "TfrmAppException.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include "GradeLancamentos.h"
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// What the drill-down screen showed before it was closed.
struct TelaVista
{
    // Stays false when the action opened nothing, and the other fields then keep their defaults;
    // -1 lines means not read, as opposed to an empty grid.
    bool aberta = false;
    QString titulo, valor, resumo, nota, escala;
    int linhas = -1;
    QStringList origens;
    QStringList colunas; // the grid's first headings
    QStringList partes;  // the summary by pass: "origin | lines | sum"
};

class RastreioTela : public BaseQuadros
{
protected:
    RastreioTela()
    {
        frmAppException = &excecoes;
        // Net collection for 11130311 is 2.000,00 - 300,00 = 1.700,00, and the 3.000,00 of
        // 17280111 brings the total to 4.700,00 in three lines. The January entry of 10.000,00 is
        // not among them.
        insereLancamentos(db, {
            {"521110101", "11130311", QDate(2020, 1, 2), 1, "10000.00", "0.00"},
            {"621200000", "11130311", QDate(2020, 2, 10), 1, "0.00", "2000.00"},
            {"621320000", "11130311", QDate(2020, 2, 11), 1, "0.00", "300.00"},
            {"621200000", "17280111", QDate(2020, 3, 5), 1, "0.00", "3000.00"},
        });
    }
    ~RastreioTela() override { frmAppException = nullptr; }

    // The preview of Quadro `quadro` for the first quarter at scale `escala`, shown.
    std::unique_ptr<rpt::PreviewDialog> abrePrevia(int quadro, int escala = 0)
    {
        // Kept in the fixture so that the module outlives this call and is still there while the
        // returned preview is used.
        modulo = CriaModuloRelatorio(quadro, principal);
        // Index 0 prints in units of R$ 1 and index 1 in thousands, as the expected texts of the
        // tests show.
        modulo->grUnidIndex = escala;
        modulo->rastreio = RastreioDaPrevia(principal, mensagens, espera);
        EXPECT_TRUE(modulo->imprime("01/01/2020", "31/03/2020", QDate(2020, 1, 1), QDate(2020, 3, 31), espera, saida));
        // Takes the newest document received, so a test could open more than one preview in turn.
        auto previa = std::make_unique<rpt::PreviewDialog>(saida.recebidos.back());
        previa->resize(1280, 800);
        previa->show();
        return previa;
    }

    // Runs `acao` and reads the drill-down screen it opens, if any, closing it.
    static TelaVista ve(const std::function<void()> &acao)
    {
        TelaVista vista;
        // Queued before the action because a modal screen keeps acao() from returning; the timer
        // fires inside that screen's own event loop. The lambda writes to a local by reference, so
        // it has to run before ve() returns.
        QTimer::singleShot(0, [&vista] {
            auto *tela = qobject_cast<TFrmLancamentosValor *>(QApplication::activeModalWidget());
            // Without a drill-down screen there is nothing to read or close, and vista.aberta
            // remains false.
            if (!tela)
                return;
            vista.aberta = true;
            const auto texto = [tela](const char *nome) {
                const auto *l = tela->findChild<QLabel *>(QString::fromLatin1(nome));
                return l ? l->text() : QString();
            };
            vista.titulo = texto("lbTitulo");
            vista.valor = texto("lbValor");
            vista.resumo = tela->grade()->resumo()->text();
            vista.nota = texto("lbNota");
            vista.escala = texto("lbEscala");
            const QAbstractItemModel *m = tela->grade()->tabela()->model();
            vista.linhas = m->rowCount();
            for (int c = 0; c < 3; ++c)
                vista.colunas << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                vista.origens << m->index(r, 0).data().toString();
            if (const auto *resumo = tela->findChild<QTableWidget *>(QStringLiteral("tbOrigens")))
                for (int r = 0; r < resumo->rowCount(); ++r)
                    vista.partes << QStringLiteral("%1 | %2 | %3")
                                        .arg(resumo->item(r, 0)->text(), resumo->item(r, 1)->text(),
                                             resumo->item(r, 2)->text());
            // Ends the modal loop. Without it acao() would not return and the test would hang.
            tela->accept();
        });
        acao();
        // If no screen opened, the timer has not fired yet. It is run here, while vista still
        // exists, and not during a later action.
        QApplication::processEvents();
        return vista;
    }

    // Mouse events need a point in the page view's coordinates, so the item is located through the
    // view and not by its position on the page.
    static QPoint centro(const rpt::PreviewDialog &previa, const rpt::TextItem &item)
    {
        return previa.pageView()->valueRect(item).center();
    }

    // The module is built from principal and declared last, so it is destroyed first, while
    // principal still exists.
    Tdm principal;
    SemTelaEspera espera;
    DocumentosRecebidos saida;
    MensagensAnotadas mensagens;
    TfrmAppException excecoes{mensagens};
    std::unique_ptr<TdmRelatorioQuadro> modulo;
};

TEST_F(RastreioTela, DoubleClickOnAnAmountListsItsLinesAndOnATitleNothing)
{
    const auto previa = abrePrevia(1);
    const rpt::Page &pagina = previa->document().pages.front();

    // The heading is printed with its indent, which is part of the text to be matched; the
    // drill-down title shows it trimmed.
    const rpt::TextItem *titulo = item(pagina, "           11130311 - ");
    ASSERT_NE(titulo, nullptr);
    EXPECT_FALSE(ve([&] { QTest::mouseDClick(previa->pageView(), Qt::LeftButton, {}, centro(*previa, *titulo)); }).aberta);

    // 1.700,00: the detail row's collection net of its deduction, and the subtotals above it.
    const std::vector<const rpt::TextItem *> valores = itens(pagina, "1.700,00");
    ASSERT_GE(valores.size(), 2u);
    const rpt::TextItem *detalhe = nullptr;
    // The same amount appears on subtotal rows too, so the detail row is recognised by the revenue
    // code in its first cell.
    for (const rpt::TextItem *v : valores)
        if (linhaDe(pagina, *v).first().contains("11130311"))
            detalhe = v;
    ASSERT_NE(detalhe, nullptr);
    const TelaVista vista = ve([&] { QTest::mouseDClick(previa->pageView(), Qt::LeftButton, {}, centro(*previa, *detalhe)); });
    ASSERT_TRUE(vista.aberta);
    EXPECT_EQ(vista.titulo, "11130311 -");
    EXPECT_EQ(vista.valor, "Arrecadação até o Período: 1.700,00 (R$ 1)");
    EXPECT_EQ(vista.linhas, 2);
    EXPECT_EQ(vista.origens, QStringList({"Arrecadação", "Dedução"}));
    // The pass and the contribution come first, and above the lines each pass's count and sum.
    EXPECT_EQ(vista.colunas, QStringList({"Origem", "Valor", "Conta"}));
    // The deduction carries its sign: 2.000,00 - 300,00 gives the 1.700,00 that was clicked.
    EXPECT_EQ(vista.partes, QStringList({"Arrecadação | 1 | 2.000,00", "Dedução | 1 | -300,00"}));
    EXPECT_EQ(vista.resumo, QStringLiteral("2 lançamentos    Valor: 1.700,00"));
    // At a scale of R$ 1 the printed value and the sum agree, so there is no scale to explain.
    EXPECT_TRUE(vista.escala.isEmpty());
}

TEST_F(RastreioTela, TheKeyboardChoosesAnAmountAndEnterListsItsLines)
{
    const auto previa = abrePrevia(1, 1);
    rpt::PageView *pagina = previa->pageView();
    pagina->setFocus();
    // The first amounts are the headings' subtotals; the revenue total is the last line's.
    QTest::keyClick(pagina, Qt::Key_Left);
    // With nothing chosen yet, Left goes to the last amount of the page.
    ASSERT_NE(pagina->chosenValue(), nullptr);
    const QStringList linha = linhaDe(previa->document().pages.front(), *pagina->chosenValue());
    EXPECT_EQ(linha.first(), "TOTAL DE RECEITAS");
    const TelaVista vista = ve([&] { QTest::keyClick(pagina, Qt::Key_Return); });
    ASSERT_TRUE(vista.aberta);
    EXPECT_EQ(vista.titulo, "TOTAL DE RECEITAS");
    // The title line repeats the printed figure, 4.700,00 / 1000 = 4,70, while the summary below
    // stays in full reais.
    EXPECT_EQ(vista.valor, "Arrecadação até o Período: 4,70 (R$ 1000)");
    EXPECT_EQ(vista.resumo, QStringLiteral("3 lançamentos    Valor: 4.700,00"));
    EXPECT_EQ(vista.linhas, 3);
    EXPECT_EQ(vista.escala, "O total está em reais; o valor impresso, em milhares (R$ 1000).");
}

TEST_F(RastreioTela, TheMinimumOfQuadro5OpensTheRevenueTotalWithItsNote)
{
    const auto previa = abrePrevia(5);
    const rpt::Page &pagina = previa->document().pages.front();
    // 15% of 4.700,00 collected.
    const rpt::TextItem *minimo = item(pagina, "705,00");
    ASSERT_NE(minimo, nullptr);
    const TelaVista vista = ve([&] { QTest::mouseDClick(previa->pageView(), Qt::LeftButton, {}, centro(*previa, *minimo)); });
    ASSERT_TRUE(vista.aberta);
    EXPECT_TRUE(vista.nota.contains("15% do total das receitas")) << vista.nota.toStdString();
    // The lines add up to the base of the calculation and not to the 705,00 clicked, which is why
    // the note has to explain the 15%.
    EXPECT_EQ(vista.resumo, QStringLiteral("3 lançamentos    Valor: 4.700,00"));
    EXPECT_EQ(vista.titulo, QStringLiteral("APLICAÇÃO MÍNIMA CONSTITUCIONAL"));
    // A percentage is no sum of lines: nothing opens.
    const rpt::TextItem *percentual = nullptr;
    // Keeps the last percentage on the page.
    for (const rpt::TextItem *t : itensTexto(pagina))
        if (t->text.endsWith(" %"))
            percentual = t;
    ASSERT_NE(percentual, nullptr);
    EXPECT_FALSE(ve([&] { QTest::mouseDClick(previa->pageView(), Qt::LeftButton, {}, centro(*previa, *percentual)); }).aberta);
    // ... and the status line says why.
    const auto *status = previa->findChild<QLabel *>(QStringLiteral("lbStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("O percentual (%) da coluna \"D")))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().contains("não é uma soma de lançamentos"));
    // An amount that opens clears what was said.
    ASSERT_TRUE(ve([&] { QTest::mouseDClick(previa->pageView(), Qt::LeftButton, {}, centro(*previa, *minimo)); }).aberta);
    EXPECT_TRUE(status->text().isEmpty());
}

} // namespace
