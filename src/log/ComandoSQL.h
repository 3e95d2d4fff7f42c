#pragma once

#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// A statement object of a data module: its text with named parameters (":NOME"), their values,
// and the connection it runs on, which its owner may change at any time. The connection is not
// owned. Running it without a connection, or with a parameter unknown to the text, throws
// fb::Error like any other failure of the database layer.
class ComandoSQL
{
public:
    explicit ComandoSQL(const QString &sql = {});
    ComandoSQL(const ComandoSQL &) = delete;
    ComandoSQL &operator=(const ComandoSQL &) = delete;

    fb::Attachment *conexao() const { return m_conexao; }
    void setConexao(fb::Attachment *conexao) { m_conexao = conexao; }

    const QString &sql() const { return m_sql; }
    // Closes the statement and forgets the parameter values.
    void setSQL(const QString &sql);
    // Names in the order of their first appearance, upper case.
    QStringList parametros() const;
    void setParametro(const QString &nome, const QVariant &valor); // null: an invalid QVariant
    // A text of any length, sent as a blob (a plain text parameter is limited to 32K bytes).
    void setParametroMemo(const QString &nome, const QString &texto);
    QVariant parametro(const QString &nome) const;

    // Runs just before each abre(): the owner's chance to point the statement at its connection.
    void setAntesDeAbrir(std::function<void()> gancho) { m_antesDeAbrir = std::move(gancho); }

    // Runs the query in its own read-only read-committed transaction and keeps all its rows until
    // fecha(); a statement that writes is refused there.
    const fb::ResultSet &abre();
    void fecha();
    bool ativo() const { return m_ativo; }
    const fb::ResultSet &linhas() const { return m_linhas; }

    // Runs a statement without result rows in its own transaction and commits it.
    void executa();
    // The same inside the caller's transaction, which the caller commits or rolls back.
    void executa(fb::Transaction &transacao);

private:
    fb::Attachment &conexaoObrigatoria() const;
    QVariantList valoresPorPosicao() const;

    fb::Attachment *m_conexao = nullptr;
    QString m_sql;
    QString m_sqlPosicional;
    QStringList m_nomesPorPosicao;
    QHash<QString, QVariant> m_valores;
    std::function<void()> m_antesDeAbrir;
    fb::ResultSet m_linhas;
    bool m_ativo = false;
};
