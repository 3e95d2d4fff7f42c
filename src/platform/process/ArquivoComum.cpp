/*
 * Classifies what already stands at a path and words the refusal to write over it.
 */
#include "ArquivoComum.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace proc {

std::optional<QString> naoArquivoComum(const QString &path)
{
    struct stat st = {};
    // stat follows links, so a link to a folder counts as a folder. A failing stat, as for a
    // dangling link, gives the same answer as a regular file: nothing.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("uma pasta");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("um pipe (FIFO)");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("um soquete");
    return QStringLiteral("um dispositivo");
}

std::optional<QString> destinoRecusado(const QString &path)
{
    const auto oQue = naoArquivoComum(path);
    if (!oQue)
        return std::nullopt;
    return QStringLiteral("O destino %1 já existe e é %2, não um arquivo comum: escolha outro nome.")
        .arg(QDir::toNativeSeparators(path), *oQue);
}

} // namespace proc
