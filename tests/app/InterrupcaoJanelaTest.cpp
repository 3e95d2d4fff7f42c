#include "InterrupcaoJanela.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A screen in the middle of a long operation: it refuses to close until the operation ends.
class TelaOcupada : public QDialog
{
public:
    bool ocupada = true;
    void done(int resultado) override
    {
        if (!ocupada)
            QDialog::done(resultado);
    }
};

// SIGTERM while a screen is busy: the window must not stay open once the screen lets go, nor
// close the screen under the operation.
TEST(InterrupcaoJanela, ASignalDuringALongOperationClosesEverythingOnceTheScreenLetsGo)
{
    QWidget principal;
    principal.show();
    InterrupcaoJanela interrupcao;
    interrupcao.vigia(principal);

    TelaOcupada tela;
    QDialog previa; // what the operation opens when it ends
    QElapsedTimer relogio;
    qint64 fimDaOperacao = -1;
    bool telaFechadaOcupada = false;
    QTimer::singleShot(0, [&] {
        relogio.start();
        QTimer::singleShot(100, [] { ::raise(SIGTERM); });
        QTimer::singleShot(800, [&] {
            telaFechadaOcupada = !tela.isVisible();
            tela.ocupada = false;
            fimDaOperacao = relogio.elapsed();
            previa.exec();
        });
        tela.exec();
    });
    bool prazoEsgotado = false;
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        prazoEsgotado = true;
        previa.reject();
        tela.ocupada = false;
        tela.reject();
        QApplication::exit(1);
    });
    guarda.start(10000);

    const int codigo = QApplication::exec();
    EXPECT_FALSE(prazoEsgotado) << "the window stayed open after the screen let go";
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(interrupcao.interrompida());
    EXPECT_FALSE(telaFechadaOcupada);
    EXPECT_GE(fimDaOperacao, 0);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(tela.isVisible());
    EXPECT_FALSE(previa.isVisible());
}

// SIGTERM while a start-up message waits for its answer, before there is a window: the message
// ends, and the start-up with it.
TEST(InterrupcaoJanela, ASignalDuringAStartUpMessageEndsTheMessage)
{
    InterrupcaoJanela interrupcao;
    QMessageBox mensagem(QMessageBox::Critical, QStringLiteral("Erro"), QStringLiteral("TELV.INI sem [TELV]"));
    bool prazoEsgotado = false;
    QTimer::singleShot(100, [] { ::raise(SIGTERM); });
    QTimer::singleShot(10000, [&] {
        prazoEsgotado = true;
        mensagem.reject();
    });
    mensagem.exec();
    EXPECT_FALSE(prazoEsgotado) << "the message stayed open";
    EXPECT_TRUE(interrupcao.interrompida());
}

} // namespace
