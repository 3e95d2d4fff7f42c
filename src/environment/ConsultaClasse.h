#pragma once

#include "FbAttachment.h"
#include "FbStatement.h"

#include <QString>
#include <QStringList>

// The shared statement runner of the main data module: runs one statement on the main connection
// in its own read-committed transaction, committed at once, and hands all of its rows to the
// caller, who owns them (a statement run meanwhile cannot replace them). The generators walk those
// rows in the order returned. Queries run read-only, so a Quadro run never holds a lock that
// another user's run waits on.
class ConsultaClasse
{
public:
    explicit ConsultaClasse(fb::Attachment &conexao) : m_conexao(&conexao) {}

    void setConexao(fb::Attachment &conexao) { m_conexao = &conexao; }
    // Runs `sql` read-only and returns every row; throws fb::Error on failure.
    fb::ResultSet abre(const QString &sql);
    // Runs a statement without result rows and commits it. A row another transaction holds is
    // waited for at most `esperaBloqueioSegundos` (0: as long as that transaction lives).
    void executa(const QString &sql, int esperaBloqueioSegundos = 0);

    // When set, every statement text run is appended to it (to compare or replay the statements).
    void registraInstrucoes(QStringList *registro) { m_registro = registro; }

private:
    fb::Attachment *m_conexao;
    QStringList *m_registro = nullptr;
};
