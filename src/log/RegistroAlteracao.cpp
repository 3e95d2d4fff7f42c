/*
 * Finds a field by comparing names one after the other, so the first match wins, and holds the
 * shared test for null.
 */
#include "RegistroAlteracao.h"

#include <stdexcept>

const CampoAlterado &RegistroAlteracao::campo(const QString &nome) const
{
    for (const CampoAlterado &c : campos)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    throw std::out_of_range(
        QStringLiteral("Campo '%1' não encontrado no registro alterado.").arg(nome).toStdString());
}

bool ValorNulo(const QVariant &valor)
{
    return !valor.isValid() || valor.isNull();
}
