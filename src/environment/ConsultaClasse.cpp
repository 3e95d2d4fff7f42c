#include "ConsultaClasse.h"

#include "FbTransaction.h"

const fb::ResultSet &ConsultaClasse::abre(const QString &sql)
{
    m_linhas = {};
    if (m_registro)
        *m_registro << sql;
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadOnly);
    m_linhas = fb::query(transacao, sql);
    transacao.commit();
    return m_linhas;
}

void ConsultaClasse::executa(const QString &sql, int esperaBloqueioSegundos)
{
    if (m_registro)
        *m_registro << sql;
    fb::Transaction transacao(*m_conexao, fb::Transaction::Access::ReadWrite, esperaBloqueioSegundos);
    fb::execute(transacao, sql);
    transacao.commit();
}
