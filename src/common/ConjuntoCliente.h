#pragma once

#include "ComponenteModulo.h"
#include "FbTransaction.h"
#include "PacoteDados.h"

#include <QString>
#include <QStringList>

// A client dataset owned by a data module: rows and pending changes loaded from a data packet,
// whose changes are applied to one table of the database, identified by its key columns.
class ConjuntoCliente : public ComponenteModulo
{
public:
    ConjuntoCliente(TdmBase &dono, const QString &nome, const QString &tabela,
                    const QStringList &chave);

    // Applies through the transaction it is given, so the owner's connection is not needed.
    void conexaoDoDono(fb::Attachment *) override {}

    void carrega(const PacoteDados &pacote);
    bool ativo() const { return m_ativo; }
    bool temAlteracoes() const { return m_ativo && !m_pacote.alteracoes.isEmpty(); }

    // Applies the pending changes inside transacao, in order, and stops at the first record the
    // database refuses; returns the number of refused records (0 or 1) and keeps the database's
    // reason. When none is refused the changes become part of the rows. Faults that are not the
    // database's (a change of a table without key columns) are thrown.
    int aplicaAlteracoes(fb::Transaction &transacao);
    const QString &motivoRecusa() const { return m_motivoRecusa; }

    // The rows and pending changes; an empty packet once closed.
    PacoteDados pacote() const;
    void fecha();

private:
    void aplica(fb::Transaction &transacao, const AlteracaoPendente &alteracao) const;
    // The applied changes become part of the rows: rows are found by their old key values.
    void incorporaAlteracoes();
    int indiceDoCampo(const QString &nome) const;
    int localiza(const RegistroAlteracao &registro) const;
    void copiaValoresNovos(QVariantList &linha, const RegistroAlteracao &registro) const;

    QString m_tabela;
    QStringList m_chave;
    PacoteDados m_pacote;
    bool m_ativo = false;
    QString m_motivoRecusa;
};
