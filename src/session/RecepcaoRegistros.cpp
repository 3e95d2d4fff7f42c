#include "RecepcaoRegistros.h"

#include <QLocalSocket>
#include <memory>

RecepcaoRegistros::RecepcaoRegistros(qsizetype limite, QObject *parent) : QObject(parent), m_limite(limite)
{
    m_servidor.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_servidor, &QLocalServer::newConnection, this, &RecepcaoRegistros::aceita);
}

bool RecepcaoRegistros::escuta(const QString &nome)
{
    QLocalServer::removeServer(nome);
    return m_servidor.listen(nome);
}

bool RecepcaoRegistros::aceitaPendente()
{
    return m_servidor.waitForNewConnection(0);
}

void RecepcaoRegistros::aceita()
{
    while (QLocalSocket *conexao = m_servidor.nextPendingConnection()) {
        ++m_abertas;
        conexao->setReadBufferSize(m_limite);
        connect(conexao, &QLocalSocket::disconnected, conexao, &QObject::deleteLater);
        auto dados = std::make_shared<QByteArray>();
        auto terminado = std::make_shared<bool>(false);
        const auto termina = [this, conexao, dados, terminado] {
            if (*terminado)
                return;
            *terminado = true;
            --m_abertas;
            conexao->disconnect(this);
            emit registro(*dados, conexao);
            if (conexao->state() == QLocalSocket::UnconnectedState)
                conexao->deleteLater();
        };
        connect(conexao, &QLocalSocket::readyRead, this, [this, conexao, dados, termina] {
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
