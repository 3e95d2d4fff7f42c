/*
 * Checks how RecepcaoRegistros gathers a record of fixed size from a local connection and when it
 * drops that connection. Each test first calls inicia(), which connects cliente to the receiver,
 * then writes bytes and waits with esperaAte(). Both ends share one thread, so nothing arrives or
 * closes unless those waits process events.
 */
#include "RecepcaoRegistros.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns the condition as it stands at the end, not whether time ran out. With a condition that
// is always false it serves as a pause during which events still run.
bool esperaAte(const std::function<bool()> &condicao, int prazoMs)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condicao() && tempo.elapsed() < prazoMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condicao();
}

// A receiver of 10-byte records, and a local client that sends on it as each case says.
class Recepcao : public ::testing::Test
{
protected:
    // Returns only once the receiver reports the connection, so the tests start with it accepted
    // and not merely requested.
    void inicia(RecepcaoRegistros::AposRegistro apos, int ociosoMs)
    {
        recepcao = std::make_unique<RecepcaoRegistros>(10, apos);
        recepcao->setPrazoOcioso(ociosoMs);
        QObject::connect(recepcao.get(), &RecepcaoRegistros::registro,
                         [this](const QByteArray &dados, QLocalSocket *) { recebidos << dados; });
        ASSERT_TRUE(recepcao->escuta(QStringLiteral("recepcao-teste")));
        cliente.connectToServer(QStringLiteral("recepcao-teste"));
        ASSERT_TRUE(cliente.waitForConnected(1000));
        ASSERT_TRUE(esperaAte([this] { return recepcao->recebendo(); }, 2000));
    }
    bool clienteFechado(int prazoMs)
    {
        return esperaAte([this] { return cliente.state() == QLocalSocket::UnconnectedState; }, prazoMs);
    }

    std::unique_ptr<RecepcaoRegistros> recepcao;
    QLocalSocket cliente;
    QList<QByteArray> recebidos;
};

TEST_F(Recepcao, AClientThatSendsLessThanARecordIsDroppedAfterTheIdleTime)
{
    inicia(RecepcaoRegistros::AposRegistro::Fecha, 300);
    cliente.write("abc");
    cliente.flush();
    EXPECT_TRUE(clienteFechado(5000));
    EXPECT_TRUE(recebidos.isEmpty()) << "a record cut short by silence is no record";
    EXPECT_FALSE(recepcao->recebendo());
}

TEST_F(Recepcao, AClientThatKeepsSendingIsNotIdle)
{
    // The pieces go out 250 ms apart, about 1000 ms from first to last. That exceeds the 600 ms
    // limit while each gap stays below it, so the idle time must start afresh with every piece.
    inicia(RecepcaoRegistros::AposRegistro::Fecha, 600);
    for (const char *parte : {"ab", "cd", "ef", "gh", "ij"}) {
        cliente.write(parte);
        cliente.flush();
        esperaAte([] { return false; }, 250);
    }
    EXPECT_TRUE(esperaAte([this] { return recebidos.size() == 1; }, 2000));
    EXPECT_EQ(recebidos.value(0), "abcdefghij");
}

TEST_F(Recepcao, TheConnectionIsClosedAfterItsRecord)
{
    inicia(RecepcaoRegistros::AposRegistro::Fecha, 60000);
    cliente.write("0123456789");
    cliente.flush();
    EXPECT_TRUE(clienteFechado(5000)) << "closed by the receiver, long before the idle time";
    EXPECT_EQ(recebidos, QList<QByteArray>{"0123456789"});
}

TEST_F(Recepcao, AConnectionAwaitingAnAnswerIsClosedAfterTheIdleTime)
{
    // In this mode a complete record does not close the connection, so only the idle time can.
    inicia(RecepcaoRegistros::AposRegistro::AguardaResposta, 300);
    cliente.write("0123456789");
    cliente.flush();
    EXPECT_TRUE(esperaAte([this] { return recebidos.size() == 1; }, 2000));
    EXPECT_TRUE(clienteFechado(5000)) << "the receiver never answered; the connection may not stay";
}

TEST_F(Recepcao, ListeningOnAnotherNameDropsWhatCameThroughTheFirst)
{
    inicia(RecepcaoRegistros::AposRegistro::Fecha, 60000);
    cliente.write("01234");
    cliente.flush();
    // Lets the half record reach the receiver before the name changes, so that there is something
    // to drop.
    esperaAte([] { return false; }, 100);
    ASSERT_TRUE(recepcao->escuta(QStringLiteral("recepcao-outra")));
    EXPECT_FALSE(recepcao->recebendo());
    EXPECT_TRUE(clienteFechado(2000));
    EXPECT_FALSE(EntregaRegistro(QStringLiteral("recepcao-teste"), "0123456789", 500));
    EXPECT_TRUE(recebidos.isEmpty());
}

} // namespace
