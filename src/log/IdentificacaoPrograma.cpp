/*
 * Splits the path of the running executable once and answers from that static copy; the version is
 * a text fixed at compile time.
 */
#include "IdentificacaoPrograma.h"

#include <QFileInfo>

namespace {

const CaminhoPrograma &caminhoDoExecutavel()
{
    // /proc/self/exe works before (and without) a Qt application object.
    static const CaminhoPrograma caminho =
        DivideCaminhoPrograma(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    return caminho;
}

} // namespace

CaminhoPrograma DivideCaminhoPrograma(const QString &caminhoCompleto)
{
    const QFileInfo arquivo(caminhoCompleto);
    QString pasta = arquivo.path();
    // path() ends with a slash only for the root: /opt/app/prog.bin needs one added, /prog does
    // not.
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return {pasta, arquivo.completeBaseName()};
}

QString PastaPrograma()
{
    return caminhoDoExecutavel().pasta;
}

QString NomePrograma()
{
    return caminhoDoExecutavel().nome;
}

QString VersaoArquivo()
{
    return QStringLiteral(HS_VERSAO_PROGRAMA);
}
