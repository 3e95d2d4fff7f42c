#pragma once

#include <QString>

// The value of an environment variable of this process, empty when it is not set.
QString LeVariavelAmbiente(const QString &nome);
