/*
 * Looks up one environment variable, passing its name in the local 8-bit encoding.
 */
#include "VariavelAmbiente.h"

#include <QtGlobal>

QString LeVariavelAmbiente(const QString &nome)
{
    return qEnvironmentVariable(nome.toLocal8Bit().constData());
}
