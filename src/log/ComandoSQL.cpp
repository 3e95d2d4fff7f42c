/*
 * Runs one SQL text with named parameters. setSQL translates the text once into its positional
 * form and a list of names; setParametro stores values under those names, and each run lays them
 * out by position and hands both to the database layer. Values survive a run, so a caller that
 * reuses the statement sets just what changes.
 */
#include "ComandoSQL.h"

#include "FbError.h"
#include "ParametrosNomeados.h"
#include "Win1252.h"

ComandoSQL::ComandoSQL(const QString &sql)
{
    setSQL(sql);
}

void ComandoSQL::setSQL(const QString &sql)
{
    fecha();
    const SqlPosicional convertido = ConverteParametrosNomeados(sql);
    m_sql = sql;
    m_sqlPosicional = convertido.texto;
    m_nomesPorPosicao = convertido.nomesPorPosicao;
    m_valores.clear();
}

QStringList ComandoSQL::parametros() const
{
    QStringList nomes = m_nomesPorPosicao;
    nomes.removeDuplicates();
    return nomes;
}

void ComandoSQL::setParametro(const QString &nome, const QVariant &valor)
{
    // Names are kept in upper case by the conversion, so the lookup is made without regard to
    // case.
    const QString chave = nome.toUpper();
    if (!m_nomesPorPosicao.contains(chave))
        throw fb::Error(QStringLiteral("Parâmetro '%1' não encontrado no comando.").arg(nome));
    m_valores.insert(chave, valor);
}

void ComandoSQL::setParametroMemo(const QString &nome, const QString &texto)
{
    setParametro(nome, fb::encodeWin1252(texto));
}

QVariant ComandoSQL::parametro(const QString &nome) const
{
    return m_valores.value(nome.toUpper());
}

const fb::ResultSet &ComandoSQL::abre()
{
    if (m_antesDeAbrir)
        m_antesDeAbrir();
    // The rows of the former run go first, so a failure below leaves the statement closed and
    // empty instead of showing stale rows.
    fecha();
    fb::Transaction transacao(conexaoObrigatoria(), fb::Transaction::Access::ReadOnly);
    m_linhas = fb::query(transacao, m_sqlPosicional, valoresPorPosicao());
    transacao.commit();
    m_ativo = true;
    return m_linhas;
}

void ComandoSQL::fecha()
{
    m_linhas = {};
    m_ativo = false;
}

void ComandoSQL::executa()
{
    fb::Transaction transacao(conexaoObrigatoria());
    executa(transacao);
    transacao.commit();
}

void ComandoSQL::executa(fb::Transaction &transacao)
{
    fb::execute(transacao, m_sqlPosicional, valoresPorPosicao());
}

fb::Attachment &ComandoSQL::conexaoObrigatoria() const
{
    if (!m_conexao || !m_conexao->isOpen())
        throw fb::Error(QStringLiteral("Comando sem conexão ativa com a base de dados."));
    return *m_conexao;
}

QVariantList ComandoSQL::valoresPorPosicao() const
{
    QVariantList valores;
    valores.reserve(m_nomesPorPosicao.size());
    // A name used twice in the text yields its value twice; a name not yet set yields an invalid
    // QVariant, that is, null.
    for (const QString &nome : m_nomesPorPosicao)
        valores << m_valores.value(nome);
    return valores;
}
