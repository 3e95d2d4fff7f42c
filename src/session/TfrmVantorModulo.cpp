/*
 * Asks the main module over a local socket whether the current user may open this module, and
 * keeps the answer in the global Sessao. MODULO_LIBERADO clears the flags, sends a request
 * carrying a fresh token and runs a nested event loop until a reply is handled, the connection
 * closes or the time runs out. Replies arrive through the reception object, pass a queue that can
 * be held back by ocupado, and reach trataResposta, which takes values only from a record echoing
 * the token. Access needs both acessoLiberado and permissao.
 */
#include "TfrmVantorModulo.h"

#include "ConfiguracaoSessao.h"
#include "Mensagens.h"
#include "NumeroModulo.h"
#include "RecepcaoRegistros.h"
#include "RegistrosSessao.h"
#include "TEvCriptografa.h"
#include "ValoresSessao.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLocalSocket>
#include <QTimer>
#include <atomic>
#include <stdexcept>

TfrmVantorModulo *frmVantorModulo = nullptr;

const QString TfrmVantorModulo::kPalavraAvulso = QStringLiteral("avulso");

namespace {

const QString kSoPeloPrincipal =
    QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
const QString kSemPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
const QString kAtualizePrincipal =
    QStringLiteral("Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!");
const QString kEntreNoPrincipal =
    QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!");

// A number no other session form of this or another running process has.
QString novoHandle()
{
    static std::atomic<quint32> formas{0};
    // The process id fills the bits above the low 16 and the counter fills those 16: process 1000
    // with its first number gives 65536000 + 1 = 65536001. The counter part repeats after 65536
    // numbers.
    const quint64 numero = (quint64(QCoreApplication::applicationPid()) << 16) | (++formas & 0xFFFF);
    return QString::number(numero);
}

} // namespace

TfrmVantorModulo::TfrmVantorModulo(const QStringList &argumentos, Mensagens &mensagens, QWidget *parent)
    : QWidget(parent), CripAutentica(new TEvCriptografa(this)), m_argumentos(argumentos), m_mensagens(mensagens),
      m_handle(novoHandle()), m_recepcao(new RecepcaoRegistros(RespostaSessao::kTamanho + 1, RecepcaoRegistros::AposRegistro::Fecha, this))
{
    setObjectName(QStringLiteral("frmVantorModulo"));
    setWindowTitle(QStringLiteral("frmVantorModulo"));
    resize(334, 49);
    auto *rotulo = new QLabel(QStringLiteral("Verificando Usuário"), this);
    rotulo->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
    CripAutentica->setObjectName(QStringLiteral("CripAutentica"));
    // Replaces the cipher's default key; this must happen before a record is written or read.
    CripAutentica->setKey(ChaveSessao());
    // Connected here, before aguardaResposta connects to the same signal. Qt calls direct slots in
    // connection order, so the record has been through recebe when the waiting loop checks the
    // flag.
    connect(m_recepcao, &RecepcaoRegistros::registro, this,
            [this](const QByteArray &dados, QLocalSocket *) { recebe(dados); });
    m_novaEntrega.setInterval(100);
    connect(&m_novaEntrega, &QTimer::timeout, this, &TfrmVantorModulo::entregaPendentes);
    m_escutando = m_recepcao->escuta(m_handle);
}

TfrmVantorModulo::~TfrmVantorModulo() = default;

void TfrmVantorModulo::recebe(const QByteArray &registro)
{
    // Goes through the queue even when nothing is busy, so a new record cannot overtake one that
    // waits.
    m_pendentes << registro;
    entregaPendentes();
}

void TfrmVantorModulo::entregaPendentes()
{
    // ocupado is asked again before each record, and an unset one counts as not busy. takeFirst
    // removes the record before it is handled, so a nested call cannot handle it twice.
    while (!m_pendentes.isEmpty() && !(ocupado && ocupado()))
        WMCopyData(m_pendentes.takeFirst());
    if (m_pendentes.isEmpty())
        m_novaEntrega.stop();
    else if (!m_novaEntrega.isActive())
        m_novaEntrega.start();
}

QString TfrmVantorModulo::ClassePrincipal() const
{
    // value() gives an empty string for a missing argument, so a start without arguments takes the
    // second name.
    return m_argumentos.value(0) == QLatin1String("Pelkar") ? QStringLiteral("TFrmPrincipalRavel")
                                                             : QStringLiteral("TFrmPrincipalTELV8");
}

bool TfrmVantorModulo::modoAvulso() const
{
    return m_argumentos.value(1) == kPalavraAvulso;
}

void TfrmVantorModulo::aviso(const QString &texto)
{
    m_mensagens.mostra(QStringLiteral("Atenção"), texto, IconeMensagem::Aviso);
}

bool TfrmVantorModulo::MODULO_LIBERADO()
{
    // Cleared before the request goes out, so that a true flag afterwards means this call's
    // outcome. acessoLiberado may keep its old value here: a path that reaches its check has set
    // it first.
    Sessao.respostaRecebida = false;
    Sessao.permissao = false;
    try {
        if (modoAvulso()) {
            Sessao.usuario = QStringLiteral("MASTER");
            Sessao.textoB.clear();
            Sessao.textoC = QStringLiteral("MASTER");
            Sessao.textoD.clear();
            Sessao.codigoUsuario = QStringLiteral("1");
            Sessao.acessoLiberado = true;
            Sessao.permissao = true;
            Sessao.respostaRecebida = true;
        } else {
            QLocalSocket principal;
            principal.connectToServer(ClassePrincipal());
            if (!principal.waitForConnected(m_prazoResposta)) {
                Sessao.acessoLiberado = false;
                aviso(kSoPeloPrincipal);
                // Counts as answered so that the update message below is not shown; the denial
                // check then adds its own message and returns false.
                Sessao.respostaRecebida = true;
            } else {
                enviaPedido(principal);
                aguardaResposta(principal);
            }
        }
        // The connection was made but no reply was handled in time, which is reported as a main
        // module that needs updating.
        if (!Sessao.respostaRecebida) {
            aviso(kAtualizePrincipal);
            return false;
        }
        if (!Sessao.acessoLiberado || !Sessao.permissao) {
            aviso(kSemPermissao);
            return false;
        }
        return true;
    } catch (const std::exception &) {
        aviso(kSoPeloPrincipal);
        return false;
    }
}

void TfrmVantorModulo::enviaPedido(QLocalSocket &principal)
{
    // Each request names a window of its own, so that the reply can only come to it: a late reply
    // to an earlier request finds that window gone, and its echo names the other window.
    m_handle = novoHandle();
    m_escutando = m_recepcao->escuta(m_handle);
    if (!m_escutando)
        throw std::runtime_error("O formulário de sessão não recebe respostas.");
    // The handle makes the token differ between requests; trataResposta compares the echo with it.
    m_autenticacao = ConstanteAutenticacao() + m_handle;
    const PedidoSessao pedido{m_handle, m_autenticacao,
                              NumeroModulo(QCoreApplication::applicationFilePath())};
    principal.write(pedido.registro(*CripAutentica));
    // One wait may write just part of the record, so it repeats until the buffer is empty. The
    // time limit applies to each wait, not to their sum.
    while (principal.bytesToWrite() > 0)
        if (!principal.waitForBytesWritten(m_prazoResposta))
            throw std::runtime_error("O Módulo Principal não recebeu o pedido.");
}

// The main module replies while it handles the request and closes the request's connection
// afterwards, so the wait ends with the reply handled, with the connection closed and no reply
// on its way, or at the end of the reply time.
void TfrmVantorModulo::aguardaResposta(QLocalSocket &principal)
{
    QEventLoop laco;
    const auto verifica = [&] {
        if (Sessao.respostaRecebida) {
            laco.quit();
            return;
        }
        // While the connection is open a reply may still come, so the loop goes on until the timer
        // ends it.
        if (principal.state() != QLocalSocket::UnconnectedState)
            return;
        if (!m_recepcao->temPendente() && !m_recepcao->recebendo())
            laco.quit();
    };
    // The loop object is the context of these connections, so they vanish with it. The lambda
    // refers to locals of this function and must not be called after it returns, although
    // m_recepcao lives on.
    connect(&principal, &QLocalSocket::disconnected, &laco, verifica);
    connect(m_recepcao, &RecepcaoRegistros::registro, &laco, verifica);
    QTimer prazo;
    prazo.setSingleShot(true);
    connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    prazo.start(m_prazoResposta);
    // The connection may have closed before the slots were connected. This check runs once the
    // loop is running, because a quit() before exec() would have no effect.
    QTimer::singleShot(0, &laco, verifica);
    // User input is held back, so the user cannot operate the program's windows in the middle of
    // the check.
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    principal.abort();
}

void TfrmVantorModulo::WMCopyData(const QByteArray &registro)
{
    // Set before the record is examined: a refused reply is still a reply, and MODULO_LIBERADO
    // must not report it as missing. In standalone mode nothing else changes, so the fixed values
    // stay.
    Sessao.respostaRecebida = true;
    if (modoAvulso())
        return;
    try {
        trataResposta(registro);
    } catch (const std::exception &) {
        Sessao.acessoLiberado = false;
        Sessao.permissao = false;
        aviso(kSoPeloPrincipal);
    }
}

void TfrmVantorModulo::trataResposta(const QByteArray &registro)
{
    const std::optional<RespostaSessao> resposta = RespostaSessao::le(*CripAutentica, registro);
    if (!resposta)
        throw std::invalid_argument("A resposta do Módulo Principal não tem o tamanho de um registro de sessão.");
    // The empty check matters before the first request, when a record with an empty echo would
    // otherwise match.
    if (m_autenticacao.isEmpty() || resposta->eco != m_autenticacao) {
        // Not an answer to our request: nothing it says is taken.
        Sessao.acessoLiberado = false;
        Sessao.permissao = false;
        aviso(kSoPeloPrincipal);
        return;
    }
    if (resposta->logado == QLatin1String("F")) {
        // The remaining fields are still taken, permissao included, but access stays closed
        // because MODULO_LIBERADO requires both flags.
        Sessao.acessoLiberado = false;
        aviso(kEntreNoPrincipal);
    } else {
        Sessao.acessoLiberado = true;
    }
    Sessao.usuario = resposta->usuario;
    Sessao.textoB = resposta->textoB;
    Sessao.textoC = resposta->textoC;
    Sessao.textoD = resposta->textoD;
    // Keeps the first three characters: "12345" becomes "123".
    Sessao.codigoUsuario = resposta->codigoUsuario.left(3);
    Sessao.textoF = resposta->textoF;
    // Exactly "T" grants the right; an empty or lower-case value refuses it.
    Sessao.permissao = resposta->permissao == QLatin1String("T");
}
