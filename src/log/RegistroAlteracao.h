#pragma once

#include "TipoCampo.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// True for an invalid QVariant (how null travels here) and for a QVariant holding a null.
bool ValorNulo(const QVariant &valor);

// How a record of a change set was changed; the numbers are those the suite stores.
enum class TipoAtualizacao { Alteracao = 0, Inclusao = 1, Exclusao = 2 };

// One field of a changed record. A null value is an invalid QVariant. The new value is
// unassigned (nullopt) when the field did not change; an inclusion has no old values.
struct CampoAlterado
{
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    QVariant valorAntigo;
    std::optional<QVariant> valorNovo;
};

// One record of a change set, its fields in table order: what the audit log is handed.
struct RegistroAlteracao
{
    QList<CampoAlterado> campos;

    // By name, without regard to case; throws std::out_of_range when the record has no such field.
    const CampoAlterado &campo(const QString &nome) const;
};
