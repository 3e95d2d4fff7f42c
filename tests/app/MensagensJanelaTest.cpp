/*
 * Shows one real message box and checks its title, text, icon and lack of a parent from inside the
 * box's own modal loop.
 */
#include "MensagensJanela.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(MensagensJanela, CaixaSemDonoComTituloTextoEIcone)
{
    QString titulo, texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    bool semDono = false;
    // mostra blocks until the box is answered, so this runs from the box's loop, copies what it
    // shows and accepts it to let mostra return.
    QTimer::singleShot(0, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        titulo = caixa->windowTitle();
        texto = caixa->text();
        icone = caixa->icon();
        semDono = caixa->parentWidget() == nullptr;
        caixa->accept();
    });
    MensagensJanela().mostra("Arquivo de Ajuda", "linha 1\r\nlinha 2\rlinha 3", IconeMensagem::Aviso);
    EXPECT_EQ(titulo, "Arquivo de Ajuda");
    EXPECT_EQ(texto, "linha 1\nlinha 2\nlinha 3"); // the suite's line breaks, shown as lines
    EXPECT_EQ(icone, QMessageBox::Warning);
    EXPECT_TRUE(semDono);
}

} // namespace
