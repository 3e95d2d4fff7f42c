#include "InstalacaoQuebrada.h"

#include "Diario.h"
#include "Tdm.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <stdexcept>
#include <sys/stat.h>

namespace {

QByteArray leBytes(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + arquivo.toStdString());
    return f.readAll();
}

} // namespace

QByteArray bytesAleatorios(int quantos, quint32 semente)
{
    QRandomGenerator gerador(semente);
    QByteArray bytes(quantos, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(gerador.bounded(256));
    return bytes;
}

void gravaBytes(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + arquivo.toStdString());
}

InstalacaoQuebrada::InstalacaoQuebrada()
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 10), 1, "0.00", "123.45"}});
    db.close();
    m_ini = leBytes(ini());
    m_base = leBytes(base());
}

QStringList InstalacaoQuebrada::conteudo() const
{
    QStringList nomes;
    QDir pastaPrograma(pasta());
    for (const QString &n : pastaPrograma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        nomes << n;
    return nomes;
}

void InstalacaoQuebrada::restaura()
{
    QDir(ini()).removeRecursively();
    QFile::remove(ini()); // a pipe would keep the writes below waiting
    QFile::remove(base());
    gravaBytes(ini(), m_ini);
    gravaBytes(base(), m_base);
}

const std::vector<FalhaLocal> &falhasLocais()
{
    const auto naoEncontrada = [](const InstalacaoQuebrada &) { return Tdm::kBaseNaoEncontrada; };
    static const std::vector<FalhaLocal> falhas = {
        {"TELV.INI ausente", [](InstalacaoQuebrada &i) { QFile::remove(i.ini()); }, naoEncontrada},
        // Root reads any file, so a folder in the file's place is what cannot be read here.
        {"TELV.INI que não se pode ler",
         [](InstalacaoQuebrada &i) {
             QFile::remove(i.ini());
             QDir().mkdir(i.ini());
         },
         [](const InstalacaoQuebrada &i) {
             return QStringLiteral("O arquivo de configuração %1 não pode ser lido: é uma pasta, não um arquivo comum.")
                 .arg(i.ini());
         }},
        // A pipe would keep the program waiting for a writer for ever.
        {"TELV.INI que é um pipe",
         [](InstalacaoQuebrada &i) {
             QFile::remove(i.ini());
             ::mkfifo(QFile::encodeName(i.ini()).constData(), 0600);
         },
         [](const InstalacaoQuebrada &i) {
             return QStringLiteral("O arquivo de configuração %1 não pode ser lido: é um pipe (FIFO), não um arquivo "
                                   "comum.")
                 .arg(i.ini());
         }},
        {"base de dados que é um pipe",
         [](InstalacaoQuebrada &i) {
             QFile::remove(i.base());
             ::mkfifo(QFile::encodeName(i.base()).constData(), 0600);
         },
         [](const InstalacaoQuebrada &i) {
             return QStringLiteral("A base de dados %1 não pode ser aberta: é um pipe (FIFO), não um arquivo comum.")
                 .arg(i.base());
         }},
        {"TELV.INI de bytes sem sentido",
         [](InstalacaoQuebrada &i) { gravaBytes(i.ini(), bytesAleatorios(4096, 7)); }, naoEncontrada},
        {"base de dados ausente", [](InstalacaoQuebrada &i) { QFile::remove(i.base()); }, naoEncontrada},
        {"base de dados de bytes aleatórios",
         [](InstalacaoQuebrada &i) { gravaBytes(i.base(), bytesAleatorios(64 * 1024, 11)); }, naoEncontrada},
    };
    return falhas;
}
