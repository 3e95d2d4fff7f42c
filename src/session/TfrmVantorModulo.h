#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class Mensagens;
class QLocalSocket;
class RecepcaoRegistros;
class TEvCriptografa;

// The session form: hidden, it asks the running suite's main module for the logged-in user and
// that user's right to open this module, and takes the main module's replies for as long as it
// lives, keeping what they say in Sessao (ValoresSessao.h).
//
// On this platform the window messages are local sockets: the main module listens on one named
// after its window class (ClassePrincipal), the form on one named after its handle (Handle),
// and each connection carries one record (RegistrosSessao.h). Messages go to `mensagens` with
// the caption "Atenção" and the warning icon. The authentication constant and the keys are
// settings (ConfiguracaoSessao.h); a malformed one makes the constructor throw ErroConfiguracao.
class TfrmVantorModulo : public QWidget
{
    Q_OBJECT
public:
    // The second argument that makes the form grant access without asking the main module.
    static const QString kPalavraAvulso;
    static constexpr int kPrazoRespostaPadrao = 3000; // ms

    // `argumentos` is the command line after the program's name; `mensagens` must outlive the form.
    TfrmVantorModulo(const QStringList &argumentos, Mensagens &mensagens, QWidget *parent = nullptr);
    ~TfrmVantorModulo() override;

    // True when the module may run for the user logged in to the main module; otherwise the
    // reason has been shown. Waits at most the reply time for the main module, handling its reply
    // before it returns.
    bool MODULO_LIBERADO();
    // Handles a reply record, whatever its length: a record that is not a reply is refused like
    // one with a wrong echo. Never throws.
    void WMCopyData(const QByteArray &registro);

    // A new one for every request, so a reply can only answer the latest request; the form
    // listens on the latest only.
    QString Handle() const { return m_handle; }
    QString ClassePrincipal() const;
    void setPrazoResposta(int ms) { m_prazoResposta = ms; }

    TEvCriptografa *CripAutentica;

    // While it holds (a long operation runs and takes every input, so a message could not be
    // answered), the records that arrive wait, in order, and are handled once it no longer holds.
    std::function<bool()> ocupado;

private:
    void recebe(const QByteArray &registro);
    void entregaPendentes();
    bool modoAvulso() const;
    void aviso(const QString &texto);
    void enviaPedido(QLocalSocket &principal);
    void aguardaResposta(QLocalSocket &principal);
    void trataResposta(const QByteArray &registro);

    QStringList m_argumentos;
    Mensagens &m_mensagens;
    QString m_handle;
    QString m_autenticacao; // the token of the last request; empty before the first
    RecepcaoRegistros *m_recepcao;
    bool m_escutando = false;
    QList<QByteArray> m_pendentes;
    QTimer m_novaEntrega;
    int m_prazoResposta = kPrazoRespostaPadrao;
};

// The session form made at start-up; null before it and after the program's end.
extern TfrmVantorModulo *frmVantorModulo;
