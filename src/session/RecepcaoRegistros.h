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
//
// No connection stays open for long: one that goes quiet for the idle time before its record
// ended is dropped without a record, and once its record is delivered it is closed at once
// (AposRegistro::Fecha) or, when the receiver answers on it, after the idle time at the latest.
class RecepcaoRegistros : public QObject
{
    Q_OBJECT
public:
    enum class AposRegistro {
        Fecha,           // nothing is answered on the connection
        AguardaResposta, // the receiver answers on it and closes it
    };
    static constexpr int kPrazoOciosoPadrao = 2000; // ms

    RecepcaoRegistros(qsizetype limite, AposRegistro apos, QObject *parent = nullptr);

    // Listens on `nome`, replacing a socket of that name left behind by a process that ended.
    // A name listened on before is given up first, and the connections that came through it are
    // dropped without their records. False when the name cannot be taken.
    bool escuta(const QString &nome);
    QString nome() const { return m_servidor.serverName(); }
    // True while some connection has not finished its record.
    bool recebendo() const { return m_abertas > 0; }
    // True when a connection is waiting to be taken (the event loop takes it).
    bool temPendente() const;
    void setPrazoOcioso(int ms) { m_prazoOcioso = ms; }

signals:
    // With AposRegistro::AguardaResposta `conexao` is still open when the record ended by its
    // size (the receiver may answer on it or close it); it is deleted once closed. With
    // AposRegistro::Fecha it is closed as soon as the signal returns.
    void registro(const QByteArray &dados, QLocalSocket *conexao);

private:
    void aceita();
    void le(QLocalSocket *conexao, QByteArray &dados);
    void abandonaConexoes();

    QLocalServer m_servidor;
    qsizetype m_limite;
    AposRegistro m_apos;
    int m_prazoOcioso = kPrazoOciosoPadrao;
    int m_abertas = 0;
};

// Delivers one record to the server `nome` and closes the connection, waiting at most `prazoMs`
// for each step. False when there is no such server or the record could not be handed over.
bool EntregaRegistro(const QString &nome, const QByteArray &registro, int prazoMs);
