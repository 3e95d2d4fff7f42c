/*
 * Maps an executable's path to its suite number through a fixed table.
 */
#include "NumeroModulo.h"

#include <QFileInfo>

namespace {

struct ModuloSuite
{
    const char *executavel;
    const char *numero;
};

const ModuloSuite kModulos[] = {
    {"CORVALEN.EXE", "19"},
};

} // namespace

QString NumeroModulo(const QString &arquivoExecutavel)
{
    // Names in kModulos must be written in upper case, or this comparison cannot match.
    const QString nome = QFileInfo(arquivoExecutavel).fileName().toUpper();
    for (const ModuloSuite &m : kModulos)
        if (nome == QLatin1String(m.executavel))
            return QString::fromLatin1(m.numero);
    return QStringLiteral("0");
}
