#include "FbStatement.h"
#include "Interruption.h"
#include "TempDatabase.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>

namespace {

bool esperaAte(const std::atomic<int> &valor, int esperado)
{
    QElapsedTimer tempo;
    tempo.start();
    while (valor.load() != esperado && tempo.elapsed() < 5000)
        QThread::msleep(5);
    return valor.load() == esperado;
}

// The embedded engine installs handlers of its own on its first attachment in a process; a
// signal must still reach ours, and must not shut the engine's attachments down.
TEST(Interruption, SignalsReachOurCallbackAfterTheEngineAttachedAndTheConnectionLives)
{
    std::atomic<int> recebido = 0;
    proc::installInterruption([&](int sinal) { recebido = sinal; });
    TempDatabase db(TempDatabase::Conteudo::TabelasDaSuite);
    TempDatabase outra(TempDatabase::Conteudo::Vazia, QStringLiteral("OUTRA.FDB"));

    for (const int sinal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sinal);
        recebido = 0;
        ASSERT_EQ(::raise(sinal), 0);
        EXPECT_TRUE(esperaAte(recebido, sinal));
        fb::Transaction tr(db.attachment(), fb::Transaction::Access::ReadOnly);
        EXPECT_NO_THROW(fb::query(tr, "SELECT COUNT(*) FROM RECTAB")) << "the engine shut the attachment down";
    }
    proc::installInterruption({});
    struct sigaction atual = {};
    ::sigaction(SIGTERM, nullptr, &atual);
    EXPECT_EQ(atual.sa_handler, SIG_DFL) << "an empty callback gives the default action back";
}

} // namespace
