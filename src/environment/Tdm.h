#pragma once

#include "ConsultaClasse.h"
#include "FbAttachment.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

// A start-up failure that ends the program: the message box's caption and text as the user sees them.
class ErroInicializacao : public std::runtime_error
{
public:
    ErroInicializacao(const QString &titulo, const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_titulo(titulo), m_mensagem(mensagem) {}
    QString titulo() const { return m_titulo; }
    QString mensagem() const { return m_mensagem; }

private:
    QString m_titulo;
    QString m_mensagem;
};

// The client record: the first row of CADCLI (empty texts when the table has no row).
struct RegistroCliente
{
    QString CLNT1;  // entity name
    QString ENDERE; // address
    QString CGC;    // tax number
    QString MEXER;  // fiscal year
};

// The main data module: owns the one live connection to the configured fiscal year's database.
// Creating it reads TELV.INI, tests the database with a throw-away connection and connects; when
// the test fails, or the local file is open in another process, it throws ErroInicializacao, and
// the program ends with that message.
class Tdm
{
    // Declared first: the statement runners below are built on it.
    std::unique_ptr<fb::Attachment> m_conexao;

public:
    static const QString kTituloErroBase;  // "Erro na Base de Dados"
    static const QString kBaseNaoEncontrada;
    static const QString kBaseEmUsoLocal; // the local file is open in another process

    Tdm();
    ~Tdm();

    // True when a connection to the file of that kind ("D" current year, "DA" previous) opens.
    static bool TestaBase(const QString &nomeArquivo, const QString &tipo);
    // True when the configured client library loads and is a Firebird client.
    static bool BibliotecaClienteDisponivel();

    fb::Attachment &Conexao() { return *m_conexao; }
    // Closes Conexao and opens it again with the usual set-up (TELV.INI read anew), in place, so
    // everything holding it keeps a valid reference. The new attachment is made first: when that
    // fails, the error propagates and the old one is left as it was.
    void ReabreConexao();
    // The previous year's connection settings, prepared on request and never opened here.
    static fb::AttachSettings ConexaoAnt();

    RegistroCliente cdsCliente();
    QByteArray cdsLogo(); // the LOGO picture's bytes; empty when there is none

    ConsultaClasse cdsClasse;  // the generators' statement runner
    ConsultaClasse qrAtualiza; // ad-hoc statements of the report run
};

// The single main data module, created first at start-up.
extern Tdm *dm;
