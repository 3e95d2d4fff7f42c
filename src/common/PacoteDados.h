#pragma once

#include "RegistroAlteracao.h"
#include "TipoCampo.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct DefinicaoCampo
{
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
};

// A change made on the client and not yet applied to the database.
struct AlteracaoPendente
{
    TipoAtualizacao tipo = TipoAtualizacao::Alteracao;
    RegistroAlteracao registro;
};

// The data of a client dataset as it travels between a screen and its data module: the rows
// (values in field order, null as an invalid QVariant) and the pending changes, in the order
// they were made.
struct PacoteDados
{
    QList<DefinicaoCampo> campos;
    QList<QVariantList> linhas;
    QList<AlteracaoPendente> alteracoes;
};
