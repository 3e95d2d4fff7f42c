/*
 * Gives each statement its own transaction on the shared connection. The text is recorded before
 * it runs, so a statement that fails is in the list too, and a throw skips the commit.
 */
#include "ConsultaClasse.h"

#include "FbTransaction.h"

fb::ResultSet ConsultaClasse::abre(const QString &sql)
{
    if (m_registro)
        *m_registro << sql;
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadOnly);
    fb::ResultSet linhas = fb::query(transacao, sql);
    transacao.commit();
    return linhas;
}

void ConsultaClasse::executa(const QString &sql, int esperaBloqueioSegundos)
{
    if (m_registro)
        *m_registro << sql;
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadWrite, esperaBloqueioSegundos);
    fb::execute(transacao, sql);
    transacao.commit();
}
