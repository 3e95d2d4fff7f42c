/*
 * Mounts a size-limited tmpfs over a temporary folder, so that tests can provoke write failures,
 * and detaches it on destruction. Helpers list the folder and put files in it.
 */
#include "MontagemTemporaria.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <sys/mount.h>

MontagemTemporaria::MontagemTemporaria(const QString &tamanho, Modo modo, int arquivos)
{
    const QByteArray ponto = QFile::encodeName(m_ponto.path());
    QByteArray opcoes = "size=" + tamanho.toLatin1() + ",mode=0777";
    // Without this option the kernel picks its own inode limit.
    if (arquivos > 0)
        opcoes += ",nr_inodes=" + QByteArray::number(arquivos);
    const unsigned long flags = modo == Modo::SomenteLeitura ? MS_RDONLY : 0;
    if (::mount("tmpfs", ponto.constData(), "tmpfs", flags, opcoes.constData()) != 0)
        throw std::runtime_error("cannot mount a tmpfs on " + ponto.toStdString() + " (needs root)");
}

// Runs before m_ponto is destroyed, so the mount is detached by the time QTemporaryDir removes the
// folder.
MontagemTemporaria::~MontagemTemporaria()
{
    // Lazy: a database file the engine still holds must not keep the folder mounted.
    ::umount2(QFile::encodeName(m_ponto.path()).constData(), MNT_DETACH);
}

QStringList MontagemTemporaria::arquivos() const
{
    return QDir(m_ponto.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QString MontagemTemporaria::gravaArquivo(const QString &nome, const QByteArray &conteudo) const
{
    const QString caminho = pasta() + nome;
    QFile arquivo(caminho);
    // QFile buffers writes, so a full disk may show only at the flush.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw std::runtime_error("não foi possível gravar " + caminho.toStdString());
    return caminho;
}
