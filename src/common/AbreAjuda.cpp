/*
 * Builds the reference to a help topic after checking that the help file is there, and warns the
 * user when it is not.
 */
#include "AbreAjuda.h"

#include "ProgramFolder.h"

#include <QFileInfo>

QString AbreAjuda(const QString &topico, Mensagens &mensagens)
{
    // No separator is added, so ProgramFolder() has to end in one.
    const QString arquivo = ProgramFolder() + QStringLiteral("TELV_HELP_ENSINO.chm");
    if (!QFileInfo::exists(arquivo)) {
        mensagens.mostra(QStringLiteral("Arquivo de Ajuda"),
                         QStringLiteral("O Arquivo de Ajuda do Módulo Ensino (TELV_HELP_ENSINO.chm), "
                                        "\r\nNão foi Encontrado, uma Atualização do Item "
                                        "\"Arquivo de Ajuda do Módulo Ensino\"."),
                         IconeMensagem::Aviso);
        return {};
    }
    // Only the file was checked; a topic it lacks still gives a reference.
    return arquivo + topico;
}
