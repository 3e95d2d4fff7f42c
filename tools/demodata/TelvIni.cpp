/*
 * Builds the configuration text and saves it as UTF-8, throwing DemoError when any step fails.
 */
#include "TelvIni.h"

#include "DemoError.h"

#include <QSaveFile>

namespace demo {

QString TelvIni::text(int ano, const QString &baseFolder)
{
    return QStringLiteral("[TELV]\n"
                          "ano=%1\n"
                          "Caminho_Base_Dados=%2\n"
                          "DLL=\n"
                          "Servidor=\n"
                          "\n"
                          "[MERIVON]\n"
                          "QUADRO2=O\n")
        .arg(ano)
        .arg(baseFolder);
}

void TelvIni::write(const QString &filePath, int ano, const QString &baseFolder)
{
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text(ano, baseFolder).toUtf8()) < 0 || !file.commit())
        throw DemoError(QStringLiteral("Não foi possível gravar o arquivo de configuração %1.").arg(filePath));
}

} // namespace demo
