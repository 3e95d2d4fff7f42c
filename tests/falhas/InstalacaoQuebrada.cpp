/*
 * Builds a small installed fiscal year, keeps the bytes of its TELV.INI and database in memory,
 * and lists the ways in which tests break them. Each entry of falhasLocais pairs an action that
 * damages one of the two files with the message expected for it. A test applies the action, runs
 * the program and calls restaura before the next entry, so faults do not pile up. The byte helpers
 * throw when a file cannot be read or written, which stops a test from going on with the wrong
 * content.
 */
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

// The same seed gives the same bytes, so a failing run can be repeated. bounded(256) yields 0 to
// 255, and the loop fills the whole uninitialized array.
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
    // The old content is dropped on opening, so a shorter replacement leaves no tail of it. A
    // write that takes fewer bytes than given counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + arquivo.toStdString());
}

InstalacaoQuebrada::InstalacaoQuebrada()
{
    insereLancamentos(db, {{"621200000", "11130311", QDate(2020, 3, 10), 1, "0.00", "123.45"}});
    // Must come before the database is read: while it is attached, changes may still be in the
    // engine's cache and the saved copy could be incomplete.
    db.close();
    m_ini = leBytes(ini());
    m_base = leBytes(base());
}

QStringList InstalacaoQuebrada::conteudo() const
{
    QStringList nomes;
    QDir pastaPrograma(pasta());
    // Hidden entries are included so that a temporary dot file shows up. The list comes sorted by
    // name, so two listings of an unchanged folder compare equal; subfolders are named but not
    // entered.
    for (const QString &n : pastaPrograma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        nomes << n;
    return nomes;
}

void InstalacaoQuebrada::restaura()
{
    // For the faults that put a folder in the file's place, which could not be opened for writing.
    // On a regular file this does nothing.
    QDir(ini()).removeRecursively();
    QDir(base()).removeRecursively();
    QFile::remove(ini()); // a pipe would keep the writes below waiting
    QFile::remove(base());
    gravaBytes(ini(), m_ini);
    gravaBytes(base(), m_base);
}

const std::vector<FalhaLocal> &falhasLocais()
{
    // One text for two faults, a missing TELV.INI and a missing database, so the installation
    // passed in is not used.
    const auto naoEncontrada = [](const InstalacaoQuebrada &) { return Tdm::kBaseNaoEncontrada; };
    const auto semSecao = [](const InstalacaoQuebrada &i) {
        return QStringLiteral("O arquivo de configuração %1 não tem a seção [TELV] (ou não é um arquivo de "
                              "configuração da suíte).")
            .arg(i.ini());
    };
    // Built once and returned by reference. The actions receive the installation as a parameter
    // and capture none, so the same table serves each test's own instance.
    static const std::vector<FalhaLocal> falhas = {
        {"TELV.INI ausente", [](InstalacaoQuebrada &i) { QFile::remove(i.ini()); }, naoEncontrada},
        // Root reads any file, so a folder in the file's place is what cannot be read here.
        {"TELV.INI que não se pode ler",
         [](InstalacaoQuebrada &i) {
             // The name must be free first: mkdir fails where a file already exists, and so does
             // mkfifo in the pipe cases.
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
        // Each fault of the installation says what it is, rather than one text for all.
        {"TELV.INI de bytes sem sentido",
         [](InstalacaoQuebrada &i) { gravaBytes(i.ini(), bytesAleatorios(4096, 7)); }, semSecao},
        {"TELV.INI sem a seção [TELV]",
         [](InstalacaoQuebrada &i) { gravaBytes(i.ini(), "[MERIVON]\r\nQUADRO2=O\r\n"); }, semSecao},
        {"TELV.INI com ano inválido",
         [](InstalacaoQuebrada &i) { gravaBytes(i.ini(), i.iniInstalado().replace("ano=2020", "ano=abc")); },
         [](const InstalacaoQuebrada &) { return QStringLiteral("Exercício inválido em TELV.INI: \"abc\"."); }},
        {"base de dados ausente", [](InstalacaoQuebrada &i) { QFile::remove(i.base()); }, naoEncontrada},
        {"base de dados de bytes aleatórios",
         [](InstalacaoQuebrada &i) { gravaBytes(i.base(), bytesAleatorios(64 * 1024, 11)); },
         [](const InstalacaoQuebrada &i) {
             // Random bytes have no valid database header, so the file is not even recognised as a
             // database.
             return QStringLiteral("O arquivo %1 não é uma base de dados do Firebird, ou está danificado.").arg(i.base());
         }},
        {"base de dados truncada",
         [](InstalacaoQuebrada &i) { gravaBytes(i.base(), i.baseInstalada().left(i.baseInstalada().size() / 2)); },
         [](const InstalacaoQuebrada &i) {
             // The first half still holds the header, so the file passes as a database and the
             // failure comes later, when pages beyond the cut are read.
             return QStringLiteral("Erro de leitura no arquivo da base de dados %1: o arquivo está danificado ou "
                                   "incompleto.")
                 .arg(i.base());
         }},
        {"base de dados que é uma pasta",
         [](InstalacaoQuebrada &i) {
             QFile::remove(i.base());
             QDir().mkdir(i.base());
         },
         [](const InstalacaoQuebrada &i) {
             return QStringLiteral("A base de dados %1 não pode ser aberta: é uma pasta, não um arquivo comum.")
                 .arg(i.base());
         }},
    };
    return falhas;
}
