#include "RecepcaoRegistros.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <poll.h>

RecepcaoRegistros::RecepcaoRegistros(qsizetype limite, AposRegistro apos, QObject *parent)
    : QObject(parent), m_limite(limite), m_apos(apos)
{
    m_servidor.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_servidor, &QLocalServer::newConnection, this, &RecepcaoRegistros::aceita);
}

bool RecepcaoRegistros::escuta(const QString &nome)
{
    abandonaConexoes();
    m_servidor.close();
    QLocalServer::removeServer(nome);
    return m_servidor.listen(nome);
}

void RecepcaoRegistros::abandonaConexoes()
{
    // The server is their parent; whatever they were carrying belongs to the name given up.
    for (QLocalSocket *conexao : m_servidor.findChildren<QLocalSocket *>()) {
        conexao->disconnect(this);
        conexao->abort();
        conexao->deleteLater();
    }
    m_abertas = 0;
}

bool RecepcaoRegistros::temPendente() const
{
    // Only looked at: accepting here as well as in the server's own notifier could make one of
    // the two block in accept() on a connection the other already took.
    pollfd escuta = {int(m_servidor.socketDescriptor()), POLLIN, 0};
    return escuta.fd >= 0 && ::poll(&escuta, 1, 0) == 1 && (escuta.revents & POLLIN);
}

void RecepcaoRegistros::aceita()
{
    while (QLocalSocket *conexao = m_servidor.nextPendingConnection()) {
        ++m_abertas;
        conexao->setReadBufferSize(m_limite);
        connect(conexao, &QLocalSocket::disconnected, conexao, &QObject::deleteLater);
        // A sender that goes quiet, before its record or (when an answer is awaited) after it.
        auto *ocioso = new QTimer(conexao);
        ocioso->setSingleShot(true);
        ocioso->start(m_prazoOcioso);
        auto dados = std::make_shared<QByteArray>();
        auto terminado = std::make_shared<bool>(false);
        // The timer dies with the connection, so `conexao` is alive whenever it fires.
        connect(ocioso, &QTimer::timeout, this, [this, conexao, terminado] {
            if (!*terminado)
                --m_abertas;
            *terminado = true;
            conexao->disconnect(this);
            conexao->abort();
            conexao->deleteLater();
        });
        const auto termina = [this, conexao, dados, terminado, ocioso] {
            if (*terminado)
                return;
            *terminado = true;
            --m_abertas;
            conexao->disconnect(this);
            QPointer<QLocalSocket> aberta(conexao);
            emit registro(*dados, conexao);
            if (!aberta)
                return;
            if (m_apos == AposRegistro::Fecha || aberta->state() == QLocalSocket::UnconnectedState) {
                aberta->abort();
                aberta->deleteLater();
                return;
            }
            // The receiver answers on it: the idle time bounds how long it may stay open.
            ocioso->start(m_prazoOcioso);
        };
        connect(conexao, &QLocalSocket::readyRead, this, [this, conexao, dados, termina, ocioso] {
            ocioso->start(m_prazoOcioso);
            le(conexao, *dados);
            if (dados->size() >= m_limite)
                termina();
        });
        connect(conexao, &QLocalSocket::disconnected, this, [this, conexao, dados, termina] {
            le(conexao, *dados);
            termina();
        });
        le(conexao, *dados);
        if (dados->size() >= m_limite || conexao->state() != QLocalSocket::ConnectedState)
            termina();
    }
}

void RecepcaoRegistros::le(QLocalSocket *conexao, QByteArray &dados)
{
    if (dados.size() < m_limite)
        dados += conexao->read(m_limite - dados.size());
}

bool EntregaRegistro(const QString &nome, const QByteArray &registro, int prazoMs)
{
    QLocalSocket conexao;
    conexao.connectToServer(nome);
    if (!conexao.waitForConnected(prazoMs))
        return false;
    conexao.write(registro);
    while (conexao.bytesToWrite() > 0)
        if (!conexao.waitForBytesWritten(prazoMs))
            return false;
    conexao.disconnectFromServer();
    if (conexao.state() != QLocalSocket::UnconnectedState)
        conexao.waitForDisconnected(prazoMs);
    return true;
}
