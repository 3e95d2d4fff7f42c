#pragma once

#include "FbAttachment.h"
#include "FbStatement.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The shared statement runner of the main data module: runs one statement on the main connection
// in its own read-committed transaction, committed at once, and keeps all of its rows until the
// next statement replaces them. The generators walk those rows in the order returned. Queries run
// read-only, so a Quadro run never holds a lock that another user's run waits on.
class ConsultaClasse
{
public:
    explicit ConsultaClasse(fb::Attachment &conexao) : m_conexao(&conexao) {}

    void setConexao(fb::Attachment &conexao) { m_conexao = &conexao; }
    // Runs `sql` read-only and loads every row; throws fb::Error on failure (the old rows are dropped).
    const fb::ResultSet &abre(const QString &sql);
    const fb::ResultSet &linhas() const { return m_linhas; }
    // Runs independent read-only statements, each in its own transaction as `abre` does, two at a
    // time when a second connection to the same database can be opened; the results in the order
    // given. The first failure, in that order, is thrown once both sides have stopped.
    std::vector<fb::ResultSet> abreVarias(const QStringList &sqls);
    // How a second connection is opened for `abreVarias`; without one, statements run one by one.
    using AbreSegundaConexao = std::function<std::unique_ptr<fb::Attachment>()>;
    void setSegundaConexao(AbreSegundaConexao abre) { m_abreSegunda = std::move(abre); }

    // Runs a statement without result rows and commits it.
    void executa(const QString &sql);

    // When set, every statement text run is appended to it (to compare or replay the statements).
    void registraInstrucoes(QStringList *registro) { m_registro = registro; }

private:
    fb::Attachment *m_conexao;
    fb::ResultSet m_linhas;
    QStringList *m_registro = nullptr;
    AbreSegundaConexao m_abreSegunda;
};
