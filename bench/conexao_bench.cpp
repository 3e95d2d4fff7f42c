// Time to attach to a fiscal year's database and read the client record, through the embedded
// engine and through a real server on 127.0.0.1 (started here; needs root).
#include "ConfiguracaoConexao.h"
#include "DemoDatabase.h"
#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "ServidorFirebird.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Times `vezes` full cycles of attach, read, commit and detach, then prints the spread in
// milliseconds. `vezes` must be at least 1, because the summary reads the first and last samples.
void mede(const char *rotulo, const fb::AttachSettings &configuracao, int vezes)
{
    // Loaded before any clock starts, so the samples leave out the cost of loading the library.
    fb::Client &cliente = fb::Client::load(fb::Client::defaultLibraryName());
    std::vector<double> tempos;
    QString entidade;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        fb::Attachment conexao(cliente, configuracao);
        fb::Transaction tr(conexao);
        const fb::ResultSet rs = fb::query(tr, QStringLiteral("SELECT FIRST 1 CLNT1, ENDERE, CGC, MEXER FROM CADCLI"));
        // Needs at least one row in CADCLI: `front()` on an empty result is undefined.
        entidade = rs.rows.front().front().toString();
        tr.commit();
        // Detached explicitly so that closing the connection falls inside the sample; the
        // destructor would run only after the clock is read.
        conexao.detach();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    // With an even count the median is the upper of the two middle samples: for 20 runs, index 10,
    // the 11th smallest.
    std::printf("%-9s attach + client record: min %.1f ms, median %.1f ms, max %.1f ms over %d runs (%s)\n", rotulo,
                tempos.front(), tempos[tempos.size() / 2], tempos.back(), vezes, qPrintable(entidade));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int vezes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    ServidorFirebird servidor; // a folder the server can reach, and the suite's login on it
    demo::DemoOptions opcoes;
    opcoes.linhas = 1000;
    const demo::DemoResult demo = demo::DemoDatabase::create(servidor.pasta() + QStringLiteral("embutido"), opcoes);
    mede("embedded", demo::DemoDatabase::settings(demo.paths.databaseFile), vezes);

    const QString remota = servidor.criaBase(QStringLiteral("ARQ2020/TELV2020.FDB"));
    {
        // The inner block ends this setup connection before the server runs are timed.
        fb::AttachSettings s = demo::DemoDatabase::settings(remota);
        fb::Attachment a(fb::Client::load(fb::Client::defaultLibraryName()), s);
        fb::Transaction tr(a);
        // Gives `mede` the client row it reads; ENDERE is selected there but not filled here.
        fb::execute(tr, QStringLiteral("INSERT INTO CADCLI (CODIGO, CLNT1, CGC, MEXER) VALUES (1, 'Servidor', '1', '2020')"));
        tr.commit();
    }
    mede("server", demo::DemoDatabase::settings(remota), vezes);
    return 0;
}
