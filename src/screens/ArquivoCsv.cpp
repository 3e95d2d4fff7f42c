/*
 * Collects CSV lines in a memory block and passes it to the save file whenever it exceeds 1 MiB.
 * The calls run in order: constructor, any number of linha, then conclui once, which alone puts
 * the file in place. Each failed step ends in falha, which throws.
 */
#include "ArquivoCsv.h"

#include "LinhaCsv.h"

#include <stdexcept>

ArquivoCsv::ArquivoCsv(const QString &caminho) : m_caminho(caminho), m_arquivo(caminho)
{
    if (!m_arquivo.open(QIODevice::WriteOnly))
        falha();
    // The mark opens the block, so it precedes the first line and is written even when no line
    // follows.
    m_bloco = QByteArrayLiteral("\xEF\xBB\xBF");
}

void ArquivoCsv::linha(const QStringList &campos)
{
    m_bloco += LinhaCsv(campos, kCsvDePlanilha).toUtf8();
    // Written in pieces, so a whole year never sits twice in memory.
    if (m_bloco.size() > (1 << 20))
        descarrega();
}

void ArquivoCsv::conclui()
{
    // The rest, up to 1 MiB, is still in memory and must be written before the commit.
    descarrega();
    if (!m_arquivo.commitWhole())
        falha();
}

void ArquivoCsv::descarrega()
{
    if (m_arquivo.write(m_bloco) != m_bloco.size())
        falha();
    m_bloco.clear();
}

void ArquivoCsv::falha() const
{
    throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                 .arg(m_caminho, m_arquivo.errorString())
                                 .toStdString());
}
