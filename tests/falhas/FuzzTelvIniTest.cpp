#include "ComandoQuadros.h"
#include "ExecucaoComando.h"
#include "Inicializacao.h"
#include "InstalacaoQuebrada.h"
#include "MensagensAnotadas.h"
#include "Tdm.h"
#include "TdmBase.h"
#include "TdmNewLog.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A TELV.INI as an editor, a bad copy or a broken disk may leave it: the suite's sections and keys
// mixed with stray lines, values of random bytes, sometimes nothing but random bytes. Values that
// would make the run reach for the network (a server name to look up) are drawn from a short list.
class GeradorTelvIni
{
public:
    explicit GeradorTelvIni(quint32 semente) : m_gerador(semente) {}

    QByteArray proximo(const QString &pastaBase)
    {
        if (m_gerador.bounded(8) == 0)
            return aleatorio(int(m_gerador.bounded(2048)));
        QByteArray ini;
        const int linhas = int(m_gerador.bounded(1, 14));
        for (int i = 0; i < linhas; ++i)
            ini += linha(pastaBase) + escolhe({"\r\n", "\n", "\r", ""});
        return ini;
    }

private:
    QByteArray linha(const QString &pastaBase)
    {
        switch (m_gerador.bounded(5)) {
        case 0:
            return escolhe({"[TELV]", "[telv]", "[MERIVON]", "[", "[]", "[TELV", "[\xff\xfe]"});
        case 1:
            return aleatorio(int(m_gerador.bounded(40)));
        default: {
            static const QList<QByteArray> chaves = {"ano", "Servidor", "SO_Servidor", "Caminho_Base_Dados",
                                                     "DLL", "TERMINAL_SERVICES", "QUADRO2", "ANO", "x"};
            const QByteArray chave = chaves[int(m_gerador.bounded(chaves.size()))];
            return chave + escolhe({"=", " = ", "==", ""}) + valor(chave, pastaBase);
        }
        }
    }

    QByteArray valor(const QByteArray &chave, const QString &pastaBase)
    {
        if (chave == "Servidor")
            return escolhe({"", "127.0.0.1/3059", "localhost/3059", " "});
        if (chave == "Caminho_Base_Dados" && m_gerador.bounded(2))
            return pastaBase.toLocal8Bit() + escolhe({"", "/", "\\", "ARQ2020"});
        if (chave.compare("ano", Qt::CaseInsensitive) == 0 && m_gerador.bounded(2))
            return escolhe({"2020", "2019", "0", "-1", "99999999999999999999", " 2020 ", "20x0", ""});
        if (chave == "DLL" && m_gerador.bounded(2))
            return escolhe({"libfbclient.so.2", "libz.so.1", "", "/", "nao/existe.so"});
        return aleatorio(int(m_gerador.bounded(60)));
    }

    QByteArray aleatorio(int quantos)
    {
        QByteArray bytes(quantos, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(m_gerador.bounded(256));
        return bytes;
    }

    QByteArray escolhe(std::initializer_list<const char *> opcoes)
    {
        return QByteArray(*(opcoes.begin() + m_gerador.bounded(int(opcoes.size()))));
    }

    QRandomGenerator m_gerador;
};

// Hundreds of random TELV.INI files: start-up and the command end each one with a message and
// their failure code (or do their work), and never crash.
TEST(FuzzTelvIni, StartUpAndCommandNeverCrash)
{
    InstalacaoQuebrada instalacao;
    // A per-user copy (TERMINAL_SERVICES=S) goes here, not into the working folder.
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toLocal8Bit());
    GeradorTelvIni gerador(20200331);
    for (int i = 0; i < 300; ++i) {
        const QByteArray ini = gerador.proximo(instalacao.pasta());
        SCOPED_TRACE(testing::Message() << "arquivo " << i << ": " << ini.toPercentEncoding().toStdString());
        gravaBytes(instalacao.ini(), ini);

        MensagensAnotadas mensagens;
        // No launch marker: a start-up that gets that far ends there, before the message loop.
        EXPECT_EQ(Inicializa({}, mensagens), 1);
        ASSERT_EQ(mensagens.mostradas.size(), 1u);
        EXPECT_FALSE(mensagens.mostradas[0].texto.isEmpty());
        EXPECT_EQ(dm, nullptr);
        EXPECT_EQ(dmBase, nullptr);
        EXPECT_EQ(dmNewLog, nullptr);

        const ExecucaoComando r =
            ExecucaoComando::de({"1", "--fim", "31/03/2020", "--config", instalacao.pasta()});
        EXPECT_TRUE(r.codigo == SaidaOk || r.codigo == SaidaPeriodoRecusado || r.codigo == SaidaFalhaBase)
            << r.codigo;
        EXPECT_EQ(r.codigo == SaidaOk, r.erros.isEmpty()) << r.erros.toStdString();
    }
    qunsetenv("APPDATA");
}

} // namespace
