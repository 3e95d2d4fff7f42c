/*
 * Generates a demo year and keeps its folder and the path for connecting to it. The server variant
 * builds the files first, then opens their permissions and rewrites TELV.INI to name the server.
 */
#include "AnoDemo.h"

#include "DemoDatabase.h"
#include "IniFile.h"
#include "ServidorFirebird.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

demo::DemoResult geraAno(const QString &pasta, qint64 linhas)
{
    demo::DemoOptions opcoes;
    opcoes.linhas = linhas;
    opcoes.semente = 16;
    return demo::DemoDatabase::create(pasta, opcoes);
}

void liberaParaOServidor(const QString &caminho, mode_t modo)
{
    ::chmod(QFile::encodeName(caminho).constData(), modo);
}

} // namespace

AnoDemo::AnoDemo(const QString &pasta, qint64 linhas)
{
    const demo::DemoResult ano = geraAno(pasta, linhas);
    m_pasta = ano.paths.pasta;
    m_caminho = ano.paths.databaseFile;
}

AnoDemo::AnoDemo(ServidorFirebird &servidor, qint64 linhas)
{
    // Made through the embedded engine, then handed to the server, which runs as its own user.
    const demo::DemoResult ano = geraAno(servidor.pasta() + QStringLiteral("dados"), linhas);
    m_pasta = ano.paths.pasta;
    // The "localhost:" prefix makes Firebird connect through the server. It belongs to the
    // connection only, so the file calls below use the plain path.
    m_caminho = QStringLiteral("localhost:") + ano.paths.databaseFile;
    liberaParaOServidor(m_pasta, 0777);
    // The database lies in a folder below m_pasta, and the server's user must get through both.
    liberaParaOServidor(QFileInfo(ano.paths.databaseFile).path(), 0777);
    liberaParaOServidor(ano.paths.databaseFile, 0666);
    const IniFile ini(m_pasta, QStringLiteral("TELV.INI"));
    ini.writeString(QStringLiteral("TELV"), QStringLiteral("Servidor"), QStringLiteral("localhost"));
    ini.writeString(QStringLiteral("TELV"), QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
}

fb::AttachSettings AnoDemo::conexao() const
{
    return demo::DemoDatabase::settings(m_caminho);
}
