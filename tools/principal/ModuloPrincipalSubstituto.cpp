/*
 * Answers session requests: a record received by m_recepcao reaches atende, which decodes it,
 * builds the reply with resposta and delivers it after the chosen delay. The reply goes to the
 * window handle named in the request, not back over the requesting connection, which is only
 * closed afterwards. Decoding and encoding share the one cipher object, so its key must be set
 * before the first record arrives.
 */
#include "ModuloPrincipalSubstituto.h"

#include "ConfiguracaoSessao.h"
#include "RecepcaoRegistros.h"
#include "RegistrosSessao.h"
#include "TEvCriptografa.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <algorithm>

ModuloPrincipalSubstituto::ModuloPrincipalSubstituto(const RespostaEscolhida &escolha, QObject *parent)
    : QObject(parent), m_escolha(escolha), m_cripto(new TEvCriptografa(this)),
      m_recepcao(new RecepcaoRegistros(PedidoSessao::kTamanho, RecepcaoRegistros::AposRegistro::AguardaResposta, this))
{
    m_cripto->setKey(ChaveSessao());
    connect(m_recepcao, &RecepcaoRegistros::registro, this, &ModuloPrincipalSubstituto::atende);
}

ModuloPrincipalSubstituto::~ModuloPrincipalSubstituto() = default;

bool ModuloPrincipalSubstituto::escuta(const QString &classe)
{
    return m_recepcao->escuta(classe);
}

QByteArray ModuloPrincipalSubstituto::resposta(const PedidoSessao &pedido) const
{
    RespostaSessao r;
    r.usuario = m_escolha.usuario;
    r.textoB = QStringLiteral("B");
    r.textoC = m_escolha.usuario;
    r.textoD = QStringLiteral("D");
    r.codigoUsuario = m_escolha.codigoUsuario;
    r.textoF = QStringLiteral("F");
    // The wrong echo is still derived from the request: token 12 comes back as 12X, so it never
    // matches.
    r.eco = m_escolha.ecoCerto ? pedido.autenticacao : pedido.autenticacao + QLatin1Char('X');
    r.logado = m_escolha.logado;
    r.permissao = m_escolha.permissao;
    QByteArray registro = r.registro(*m_cripto);
    switch (m_escolha.defeito) {
    case RespostaEscolhida::Defeito::Nenhum:
        break;
    case RespostaEscolhida::Defeito::Curto:
        registro.truncate(500);
        break;
    case RespostaEscolhida::Defeito::Longo:
        registro.append(110, 'A');
        break;
    case RespostaEscolhida::Defeito::Comprimento:
        // These are the offsets of the length bytes. The first field has 120 bytes before the next
        // one at 121, so a length of 255 claims more than it holds.
        for (int deslocamento : {0, 121, 222, 343, 444, 545, 646, 747, 758, 859})
            registro[deslocamento] = char(255);
        break;
    }
    return registro;
}

void ModuloPrincipalSubstituto::atende(const QByteArray &dados, QLocalSocket *conexao)
{
    ++m_pedidos;
    // The reply is delayed, and the socket may be deleted meanwhile; QPointer then turns null and
    // fecha does nothing.
    QPointer<QLocalSocket> pedidoAberto(conexao);
    const std::optional<PedidoSessao> pedido = PedidoSessao::le(*m_cripto, dados);
    // The empty check is needed because all_of is true for an empty string.
    const bool valido = pedido && !pedido->janela.isEmpty() &&
                        std::all_of(pedido->janela.begin(), pedido->janela.end(), [](QChar c) { return c.isDigit(); });
    const auto fecha = [pedidoAberto] {
        if (pedidoAberto)
            pedidoAberto->disconnectFromServer();
    };
    if (!valido || !m_escolha.responde) {
        fecha();
        return;
    }
    const QString janela = pedido->janela;
    const QByteArray registro = resposta(*pedido);
    // With this as context, the timer is dropped if the object dies first. The lambda holds
    // copies, since pedido is gone by then.
    QTimer::singleShot(m_escolha.atrasoMs, this, [janela, registro, fecha] {
        EntregaRegistro(janela, registro, 2000);
        fecha();
    });
}
