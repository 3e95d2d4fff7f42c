#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

// The receiving end of the local stand-in for window messages: a local socket server, reachable
// by the current user only, on which every connection carries one record. A record ends when
// `limite` bytes have arrived or when the sender closes the connection, whichever comes first;
// nothing beyond `limite` bytes is ever read, so a receiver that wants to notice a record that is
// too long sets `limite` one byte above the record's size.
class RecepcaoRegistros : public QObject
{
    Q_OBJECT
public:
    RecepcaoRegistros(qsizetype limite, QObject *parent = nullptr);

    // Listens on `nome`, replacing a socket of that name left behind by a process that ended.
    // False when the name cannot be taken.
    bool escuta(const QString &nome);
    QString nome() const { return m_servidor.serverName(); }
    // True while some connection has not finished its record.
    bool recebendo() const { return m_abertas > 0; }
    // Takes a connection that is already waiting, without waiting for more; false when none was.
    bool aceitaPendente();

signals:
    // `conexao` is still open when the record ended by its size (the receiver may answer on it or
    // close it); it is deleted once closed.
    void registro(const QByteArray &dados, QLocalSocket *conexao);

private:
    void aceita();
    void le(QLocalSocket *conexao, QByteArray &dados);

    QLocalServer m_servidor;
    qsizetype m_limite;
    int m_abertas = 0;
};

// Delivers one record to the server `nome` and closes the connection, waiting at most `prazoMs`
// for each step. False when there is no such server or the record could not be handed over.
bool EntregaRegistro(const QString &nome, const QByteArray &registro, int prazoMs);
