/*
 * Turns the pending changes of a data packet into parameterised INSERT, UPDATE and DELETE
 * statements and runs them in the caller's transaction. The order is carrega, aplicaAlteracoes,
 * pacote, fecha. After every change has been accepted, the same changes are replayed on the rows
 * in memory, so pacote() gives the saved state without reading the database again. Committing or
 * rolling back is left to the caller.
 */
#include "ConjuntoCliente.h"

#include "FbError.h"
#include "FbStatement.h"

#include <stdexcept>
#include <utility>

namespace {

// The values stand in the order of the "?" marks in the text. An empty text means there is nothing
// to run.
struct ComandoAtualizacao
{
    QString sql;
    QVariantList valores;
};

// "K1 = ? AND K2 = ?" with the record's old key values.
void acrescentaCondicaoChave(ComandoAtualizacao &comando, const QStringList &chave,
                             const RegistroAlteracao &registro)
{
    QStringList condicoes;
    for (const QString &coluna : chave) {
        condicoes << coluna + QStringLiteral(" = ?");
        // The old value, because the change itself may give the key a new one. These values go
        // after those of SET, as their marks do.
        comando.valores << registro.campo(coluna).valorAntigo;
    }
    comando.sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
}

ComandoAtualizacao comandoPara(const QString &tabela, const QStringList &chave,
                               const AlteracaoPendente &alteracao)
{
    const RegistroAlteracao &registro = alteracao.registro;
    // An inclusion needs no key. The others would end in a WHERE with no condition.
    if (alteracao.tipo != TipoAtualizacao::Inclusao && chave.isEmpty())
        throw std::invalid_argument(
            QStringLiteral("Tabela %1 sem colunas-chave: não há como localizar o registro.")
                .arg(tabela)
                .toStdString());
    ComandoAtualizacao comando;
    QStringList colunas;
    // Fields without a new value are left out, so an UPDATE touches only the columns that changed.
    for (const CampoAlterado &campo : registro.campos)
        if (campo.valorNovo) {
            colunas << campo.nome;
            comando.valores << *campo.valorNovo;
        }
    switch (alteracao.tipo) {
    case TipoAtualizacao::Inclusao:
        // Columns A and B give "(A, B) VALUES (?, ?)"; with no columns the database fills in its
        // defaults.
        comando.sql = colunas.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabela, colunas.join(QStringLiteral(", ")),
                                     QStringList(colunas.size(), QStringLiteral("?"))
                                         .join(QStringLiteral(", ")));
        break;
    case TipoAtualizacao::Alteracao:
        // Nothing changed: the empty command makes aplica skip the record.
        if (colunas.isEmpty())
            return {};
        // The last "= ?" comes from the picture and the others from the join: A and B give "SET A
        // = ?, B = ?".
        comando.sql = QStringLiteral("UPDATE %1 SET %2 = ?")
                          .arg(tabela, colunas.join(QStringLiteral(" = ?, ")));
        acrescentaCondicaoChave(comando, chave, registro);
        break;
    case TipoAtualizacao::Exclusao:
        // A DELETE has marks only for the key, so new values gathered above would shift the
        // parameters.
        comando.valores.clear();
        comando.sql = QStringLiteral("DELETE FROM %1").arg(tabela);
        acrescentaCondicaoChave(comando, chave, registro);
        break;
    }
    return comando;
}

} // namespace

ConjuntoCliente::ConjuntoCliente(TdmBase &dono, const QString &nome, const QString &tabela,
                                 const QStringList &chave)
    : ComponenteModulo(dono, nome), m_tabela(tabela), m_chave(chave)
{
}

// Replaces whatever was loaded before, pending changes included.
void ConjuntoCliente::carrega(const PacoteDados &pacote)
{
    m_pacote = pacote;
    m_ativo = true;
    m_motivoRecusa.clear();
}

int ConjuntoCliente::aplicaAlteracoes(fb::Transaction &transacao)
{
    m_motivoRecusa.clear();
    for (const AlteracaoPendente &alteracao : m_pacote.alteracoes) {
        try {
            aplica(transacao, alteracao);
        } catch (const fb::Error &erro) {
            m_motivoRecusa = erro.text();
            // Earlier changes have already run in the transaction, so the caller must roll it
            // back. Rows and pending changes stay as they were loaded.
            return 1;
        }
    }
    // Reached only when every change was accepted, but still before the caller commits.
    incorporaAlteracoes();
    return 0;
}

void ConjuntoCliente::aplica(fb::Transaction &transacao, const AlteracaoPendente &alteracao) const
{
    const ComandoAtualizacao comando = comandoPara(m_tabela, m_chave, alteracao);
    if (!comando.sql.isEmpty())
        fb::execute(transacao, comando.sql, comando.valores);
}

PacoteDados ConjuntoCliente::pacote() const
{
    return m_ativo ? m_pacote : PacoteDados{};
}

// The reason for a refusal survives closing; the next carrega or aplicaAlteracoes clears it.
void ConjuntoCliente::fecha()
{
    m_pacote = {};
    m_ativo = false;
}

int ConjuntoCliente::indiceDoCampo(const QString &nome) const
{
    for (int i = 0; i < m_pacote.campos.size(); ++i)
        if (m_pacote.campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Gives the first row whose key columns all equal the record's old values, or -1 when there is
// none, the table has no key or a key column is not in the packet.
int ConjuntoCliente::localiza(const RegistroAlteracao &registro) const
{
    if (m_chave.isEmpty())
        return -1;
    for (int linha = 0; linha < m_pacote.linhas.size(); ++linha) {
        bool igual = true;
        for (const QString &coluna : m_chave) {
            const int i = indiceDoCampo(coluna);
            igual = igual && i >= 0 &&
                    m_pacote.linhas[linha].value(i) == registro.campo(coluna).valorAntigo;
        }
        if (igual)
            return linha;
    }
    return -1;
}

void ConjuntoCliente::copiaValoresNovos(QVariantList &linha, const RegistroAlteracao &registro) const
{
    for (const CampoAlterado &campo : registro.campos) {
        const int i = indiceDoCampo(campo.nome);
        // A changed field the packet does not define is skipped. The row must already have one
        // value per field, since it is written by index.
        if (campo.valorNovo && i >= 0)
            linha[i] = *campo.valorNovo;
    }
}

void ConjuntoCliente::incorporaAlteracoes()
{
    // Takes the list out of the packet, so the same changes cannot be applied twice.
    const QList<AlteracaoPendente> alteracoes = std::exchange(m_pacote.alteracoes, {});
    for (const AlteracaoPendente &alteracao : alteracoes) {
        switch (alteracao.tipo) {
        case TipoAtualizacao::Inclusao: {
            // Columns without a new value stay null here, even if the database filled them in.
            QVariantList linha(m_pacote.campos.size());
            copiaValoresNovos(linha, alteracao.registro);
            m_pacote.linhas.append(linha);
            break;
        }
        case TipoAtualizacao::Alteracao:
            // Replaying in order matters: if one change turns key 1 into 2, the next one, with old
            // key 2, finds the row only after the first is copied. A row not found is passed over.
            if (const int linha = localiza(alteracao.registro); linha >= 0)
                copiaValoresNovos(m_pacote.linhas[linha], alteracao.registro);
            break;
        case TipoAtualizacao::Exclusao:
            if (const int linha = localiza(alteracao.registro); linha >= 0)
                m_pacote.linhas.removeAt(linha);
            break;
        }
    }
}
