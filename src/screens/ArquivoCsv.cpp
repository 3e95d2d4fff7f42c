#include "ArquivoCsv.h"

#include <stdexcept>

namespace {

QString campoCsv(QString texto)
{
    if (texto.contains(QLatin1Char(';')) || texto.contains(QLatin1Char('"')) || texto.contains(QLatin1Char('\n')) ||
        texto.contains(QLatin1Char('\r')) || texto != texto.trimmed())
        texto = QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return texto;
}

} // namespace

ArquivoCsv::ArquivoCsv(const QString &caminho) : m_caminho(caminho), m_arquivo(caminho)
{
    if (!m_arquivo.open(QIODevice::WriteOnly))
        falha();
    m_bloco = QByteArrayLiteral("\xEF\xBB\xBF");
}

void ArquivoCsv::linha(const QStringList &campos)
{
    QStringList citados;
    citados.reserve(campos.size());
    for (const QString &c : campos)
        citados << campoCsv(c);
    m_bloco += (citados.join(QLatin1Char(';')) + QLatin1String("\r\n")).toUtf8();
    // Written in pieces, so a whole year never sits twice in memory.
    if (m_bloco.size() > (1 << 20))
        descarrega();
}

void ArquivoCsv::conclui()
{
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
