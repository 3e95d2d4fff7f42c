#pragma once

#include <QObject>
#include <QString>

class QLocalSocket;
class RecepcaoRegistros;
class TEvCriptografa;
struct PedidoSessao;

// How the stand-in main module answers a session request.
struct RespostaEscolhida
{
    enum class Defeito {
        Nenhum,
        Curto,       // a reply of 500 bytes
        Longo,       // a reply of 1000 bytes
        Comprimento, // every length byte 255
    };

    bool ecoCerto = true;  // echo the request's token, or another one
    QString logado = QStringLiteral("T");
    QString permissao = QStringLiteral("T");
    bool responde = true;  // false: close the request without a reply, as an old main module
    int atrasoMs = 0;      // wait before replying
    Defeito defeito = Defeito::Nenhum;
    QString usuario = QStringLiteral("MARIA DA SILVA");
    QString codigoUsuario = QStringLiteral("0042");
};

// A stand-in for the suite's main module in the session hand-off, for tests and for trying the
// module by hand: it listens on the socket of its window class and answers every request as
// chosen. It answers only to a handle made of digits, so a request cannot make it connect to
// another socket.
class ModuloPrincipalSubstituto : public QObject
{
    Q_OBJECT
public:
    explicit ModuloPrincipalSubstituto(const RespostaEscolhida &escolha, QObject *parent = nullptr);
    ~ModuloPrincipalSubstituto() override;

    // False when the socket of `classe` cannot be taken.
    bool escuta(const QString &classe);
    int pedidosRecebidos() const { return m_pedidos; }
    // The reply record this stand-in sends for a request.
    QByteArray resposta(const PedidoSessao &pedido) const;

private:
    void atende(const QByteArray &dados, QLocalSocket *conexao);

    RespostaEscolhida m_escolha;
    TEvCriptografa *m_cripto;
    RecepcaoRegistros *m_recepcao;
    int m_pedidos = 0;
};
