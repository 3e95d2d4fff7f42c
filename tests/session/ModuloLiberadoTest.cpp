#include "MensagensAnotadas.h"
#include "ConfiguracaoSessao.h"
#include "ModuloPrincipalSubstituto.h"
#include "RecepcaoRegistros.h"
#include "RegistrosSessao.h"
#include "TEvCriptografa.h"
#include "TfrmVantorModulo.h"
#include "ValoresSessao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Shown when a reply is refused and also when no main module is found; MODULO_LIBERADO then adds
// kSemPermissao as a second message.
const QString kSoPeloPrincipal = "Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!";
const QString kSemPermissao = "Usuário não tem permissão para abrir o Módulo!!!";
// Comes alone, without kSemPermissao, when a main module took the request but let the deadline
// pass.
const QString kAtualize = "Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!";
const QString kEntre = "Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!";
const QString kTelv = "TFrmPrincipalTELV8";

// Sessao is global to the test program, so it is reset both before and after each test; otherwise
// a grant from one test could be mistaken for the result of the next.
class ModuloLiberado : public ::testing::Test
{
protected:
    ModuloLiberado() { Sessao = ValoresSessao(); }
    ~ModuloLiberado() override { Sessao = ValoresSessao(); }

    // Gives the texts in the order they were shown, checking title and icon on the way. It does
    // not empty the list, so a test that asks twice must clear mensagens.mostradas itself.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : mensagens.mostradas) {
            EXPECT_EQ(m.titulo, "Atenção");
            EXPECT_EQ(m.icone, IconeMensagem::Aviso);
            t << m.texto;
        }
        return t;
    }

    MensagensAnotadas mensagens;
};

TEST_F(ModuloLiberado, EveryAnswerOfTheMainModule)
{
    using D = RespostaEscolhida::Defeito;
    // Only an exact "F" in logado refuses, so "" and "f" pass, while permissao must be exactly
    // "T". With a wrong echo and "F" together only the echo is reported: it is judged before the
    // other fields are believed.
    const struct
    {
        const char *nome;
        RespostaEscolhida escolha;
        bool liberado;
        QStringList mostradas;
    } casos[] = {
        {"tudo certo", {}, true, {}},
        {"eco errado", {.ecoCerto = false}, false, {kSoPeloPrincipal, kSemPermissao}},
        {"ninguém logado", {.logado = "F"}, false, {kEntre, kSemPermissao}},
        {"logado vazio", {.logado = ""}, true, {}},
        {"logado f minúsculo", {.logado = "f"}, true, {}},
        {"permissão t minúsculo", {.permissao = "t"}, false, {kSemPermissao}},
        {"sem permissão", {.permissao = "F"}, false, {kSemPermissao}},
        {"eco errado e ninguém logado", {.ecoCerto = false, .logado = "F"}, false, {kSoPeloPrincipal, kSemPermissao}},
        {"versão antiga sem resposta", {.responde = false}, false, {kAtualize}},
        {"resposta depois do prazo", {.atrasoMs = 1500}, false, {kAtualize}},
        {"resposta curta", {.defeito = D::Curto}, false, {kSoPeloPrincipal, kSemPermissao}},
        {"resposta longa", {.defeito = D::Longo}, false, {kSoPeloPrincipal, kSemPermissao}},
        {"comprimentos acima da capacidade", {.defeito = D::Comprimento}, false, {kSoPeloPrincipal, kSemPermissao}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture resets Sessao once per test, not once per row; without this a granted row
        // would leave its values to the next.
        Sessao = ValoresSessao();
        mensagens.mostradas.clear();
        // Lives for one pass of the loop, so it is gone before the next row listens on the same
        // name.
        ModuloPrincipalSubstituto principal(c.escolha);
        ASSERT_TRUE(principal.escuta(kTelv));
        TfrmVantorModulo forma({"tl", "S", "ana"}, mensagens);
        // Well under the 1500 ms of the delayed row, which therefore times out just like the row
        // without any reply.
        forma.setPrazoResposta(500);
        EXPECT_EQ(forma.MODULO_LIBERADO(), c.liberado);
        EXPECT_EQ(textos(), c.mostradas);
        // A refusal or a timeout must not make the form ask again.
        EXPECT_EQ(principal.pedidosRecebidos(), 1);
        if (c.liberado) {
            EXPECT_EQ(Sessao.usuario, "MARIA DA SILVA");
            EXPECT_EQ(Sessao.codigoUsuario, "004"); // the first three characters of "0042"
            EXPECT_EQ(Sessao.textoB, "B");
            EXPECT_EQ(Sessao.textoF, "F");
        }
    }
}

// With nobody listening, the flag respostaRecebida still ends up true and the messages are those
// of a refused reply, not the update notice of a timeout.
TEST_F(ModuloLiberado, WithoutAMainModule)
{
    TfrmVantorModulo forma({"tl", "S", "ana"}, mensagens);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(forma.MODULO_LIBERADO());
    EXPECT_LT(tempo.elapsed(), 1000); // no socket is not a wait
    EXPECT_EQ(textos(), (QStringList{kSoPeloPrincipal, kSemPermissao}));
    EXPECT_TRUE(Sessao.respostaRecebida);
}

// Only the class chosen by "Pelkar" is listening. The "tl" form must therefore fail, which shows
// that it does not fall back on another main module; the two messages are all its own, since the
// granted form shows none.
TEST_F(ModuloLiberado, FirstArgumentChoosesTheMainModulesClass)
{
    ModuloPrincipalSubstituto ravel({});
    ASSERT_TRUE(ravel.escuta("TFrmPrincipalRavel"));
    TfrmVantorModulo pelkar({"Pelkar", "S"}, mensagens);
    EXPECT_EQ(pelkar.ClassePrincipal(), "TFrmPrincipalRavel");
    EXPECT_TRUE(pelkar.MODULO_LIBERADO());
    TfrmVantorModulo telv({"tl", "S"}, mensagens);
    EXPECT_EQ(telv.ClassePrincipal(), kTelv);
    EXPECT_FALSE(telv.MODULO_LIBERADO());
    EXPECT_EQ(textos(), (QStringList{kSoPeloPrincipal, kSemPermissao}));
}

TEST_F(ModuloLiberado, StandaloneModeAsksNobodyAndLaterRepliesChangeOnlyTheirFlag)
{
    TfrmVantorModulo forma({"tl", TfrmVantorModulo::kPalavraAvulso}, mensagens);
    EXPECT_TRUE(forma.MODULO_LIBERADO());
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(Sessao.usuario, "MASTER");
    EXPECT_EQ(Sessao.textoC, "MASTER");
    EXPECT_EQ(Sessao.codigoUsuario, "1");
    EXPECT_TRUE(Sessao.acessoLiberado && Sessao.permissao);

    // Cleared by hand so that the next check can see the reply set it again.
    Sessao.respostaRecebida = false;
    // Has the size of a whole reply and goes straight to the handler, without a socket. In a form
    // that is not standalone, such a record would bring up the refusal message.
    forma.WMCopyData(QByteArray(890, 'A'));
    EXPECT_TRUE(Sessao.respostaRecebida);
    EXPECT_EQ(Sessao.usuario, "MASTER");
    EXPECT_TRUE(Sessao.acessoLiberado && Sessao.permissao);
    EXPECT_TRUE(textos().isEmpty());
}

TEST_F(ModuloLiberado, AReplyNobodyAskedForIsRefused)
{
    // Never listens; it only builds the reply record.
    ModuloPrincipalSubstituto principal({});
    TfrmVantorModulo forma({"tl", "S"}, mensagens);
    // A reply that echoes an empty token, delivered to the form's socket before any request.
    const QByteArray resposta = principal.resposta(PedidoSessao{forma.Handle(), "", "0"});
    ASSERT_TRUE(EntregaRegistro(forma.Handle(), resposta, 1000));
    QElapsedTimer tempo;
    tempo.start();
    // Delivery only puts the bytes in the form's socket; the form handles them once events run,
    // here for two seconds at most.
    while (!Sessao.respostaRecebida && tempo.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Sessao.respostaRecebida);
    EXPECT_FALSE(Sessao.acessoLiberado);
    // One message only, as kSemPermissao comes from MODULO_LIBERADO, which is not called here.
    EXPECT_EQ(textos(), QStringList{kSoPeloPrincipal});
}

TEST_F(ModuloLiberado, ARecordThatArrivesDuringALongOperationWaitsForItsEnd)
{
    // Its message could not be answered while the operation takes every input.
    ModuloPrincipalSubstituto principal({});
    TfrmVantorModulo forma({"tl", "S"}, mensagens);
    bool ocupado = true;
    // Captures the local by reference, so changing ocupado below is all it takes to end the
    // operation.
    forma.ocupado = [&ocupado] { return ocupado; };
    const QByteArray resposta = principal.resposta(PedidoSessao{forma.Handle(), "", "0"});
    ASSERT_TRUE(EntregaRegistro(forma.Handle(), resposta, 1000));
    QElapsedTimer tempo;
    tempo.start();
    // Events run for the whole 400 ms, so the record has every chance to be handled too early.
    while (tempo.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Sessao.respostaRecebida);
    EXPECT_TRUE(textos().isEmpty());
    // Nothing is sent again after this: the record already delivered has to be kept and handled
    // now.
    ocupado = false;
    tempo.restart();
    while (!Sessao.respostaRecebida && tempo.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Sessao.respostaRecebida);
    EXPECT_EQ(textos(), QStringList{kSoPeloPrincipal});
}

// The same answers, but from a separate process. Sessao is not reset between rows, so the refusals
// that follow the first, granted row also show that an earlier grant is not inherited.
TEST_F(ModuloLiberado, TheStandInProgramAnswersAsItsOptionsSay)
{
    const struct
    {
        QStringList opcoes;
        bool liberado;
        QStringList mostradas;
    } casos[] = {
        {{}, true, {}},
        {{"--permissao", "F"}, false, {kSemPermissao}},
        {{"--logado", "F"}, false, {kEntre, kSemPermissao}},
        {{"--eco-errado"}, false, {kSoPeloPrincipal, kSemPermissao}},
        {{"--sem-resposta"}, false, {kAtualize}},
        {{"--malformado", "curto"}, false, {kSoPeloPrincipal, kSemPermissao}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcoes.join(' ').toStdString());
        mensagens.mostradas.clear();
        QProcess principal;
        principal.start(HS_PRINCIPAL_SUBSTITUTO, c.opcoes);
        // The program prints "pronto" when it can be asked; a form that asked sooner could find no
        // main module and fail for the wrong reason.
        ASSERT_TRUE(principal.waitForReadyRead(10000));
        ASSERT_EQ(principal.readLine().trimmed(), "pronto");
        TfrmVantorModulo forma({"tl", "S"}, mensagens);
        EXPECT_EQ(forma.MODULO_LIBERADO(), c.liberado);
        EXPECT_EQ(textos(), c.mostradas);
        principal.kill();
        // Makes sure the process has ended before the next row starts another one.
        principal.waitForFinished();
    }
}

TEST_F(ModuloLiberado, ARefusedReplyLeavesTheSessionValuesAlone)
{
    // Apart from the echo this is a reply that would grant access, with values easy to recognise
    // if any of them leaked into Sessao.
    RespostaEscolhida intruso;
    intruso.ecoCerto = false;
    intruso.usuario = "INTRUSO";
    intruso.codigoUsuario = "999";
    ModuloPrincipalSubstituto principal(intruso);
    ASSERT_TRUE(principal.escuta(kTelv));
    TfrmVantorModulo forma({"tl", "S"}, mensagens);
    EXPECT_FALSE(forma.MODULO_LIBERADO());
    EXPECT_TRUE(Sessao.respostaRecebida);
    EXPECT_FALSE(Sessao.acessoLiberado);
    EXPECT_FALSE(Sessao.permissao) << "the refused reply said \"T\"";
    EXPECT_TRUE(Sessao.usuario.isEmpty());
    EXPECT_TRUE(Sessao.textoC.isEmpty());
    EXPECT_TRUE(Sessao.codigoUsuario.isEmpty());
}

// A main module that answers the first request only at the second, with the reply it made for
// the first: the late reply must not pass for the answer to the second request.
TEST_F(ModuloLiberado, ALateReplyToAnEarlierRequestIsNotTheAnswerToTheCurrentOne)
{
    ModuloPrincipalSubstituto modelo({});
    TEvCriptografa cripto;
    // The requests are written with the session key, so reading them here needs the same one.
    cripto.setKey(ChaveSessao());
    QList<PedidoSessao> pedidos;
    // Keeps the connection open after a record, which is why the handler below closes it itself.
    RecepcaoRegistros principal(PedidoSessao::kTamanho, RecepcaoRegistros::AposRegistro::AguardaResposta);
    QObject::connect(&principal, &RecepcaoRegistros::registro, [&](const QByteArray &dados, QLocalSocket *conexao) {
        pedidos << *PedidoSessao::le(cripto, dados);
        // The first request is only noted and its connection closed, so the form times out. At the
        // second, the reply carrying the first token is tried on both windows.
        if (pedidos.size() == 2) {
            const QByteArray atrasada = modelo.resposta(pedidos[0]);
            EXPECT_FALSE(EntregaRegistro(pedidos[0].janela, atrasada, 500)) << "the first window is gone";
            ASSERT_TRUE(EntregaRegistro(pedidos[1].janela, atrasada, 1000));
        }
        conexao->disconnectFromServer();
    });
    ASSERT_TRUE(principal.escuta(kTelv));
    TfrmVantorModulo forma({"tl", "S"}, mensagens);
    forma.setPrazoResposta(1000);
    EXPECT_FALSE(forma.MODULO_LIBERADO());
    EXPECT_EQ(textos(), QStringList{kAtualize});
    mensagens.mostradas.clear();

    EXPECT_FALSE(forma.MODULO_LIBERADO());
    ASSERT_EQ(pedidos.size(), 2);
    // Two separate guards: a new window keeps a late reply from arriving at all, and a new token
    // exposes it when, as here, it is delivered to the current window anyway.
    EXPECT_NE(pedidos[0].janela, pedidos[1].janela);
    EXPECT_NE(pedidos[0].autenticacao, pedidos[1].autenticacao);
    EXPECT_EQ(textos(), (QStringList{kSoPeloPrincipal, kSemPermissao}));
    EXPECT_TRUE(Sessao.usuario.isEmpty());
}

} // namespace
