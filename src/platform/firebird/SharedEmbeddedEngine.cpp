#include "SharedEmbeddedEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace fb::SharedEmbeddedEngine {
namespace {

const QByteArray kMarker = "# Private engine root of the health module: made by the program at each start.\n";
// The engine's character-set module is about a megabyte; nothing we read comes near this.
constexpr qint64 kMaiorArquivo = 64 * 1024 * 1024;

QByteArray nativo(const QString &caminho)
{
    return QFile::encodeName(caminho);
}

[[noreturn]] void recusa(const QString &texto)
{
    throw ErroRaizPrivada(texto.toStdString());
}

QString falhaDoSistema()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The whole content of a regular file, read without following a link and without waiting on a
// device or a pipe; nothing when it is anything else, missing or too large.
std::optional<QByteArray> leArquivoComum(const QString &caminho)
{
    const int fd = ::open(nativo(caminho).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st = {};
    std::optional<QByteArray> conteudo;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaiorArquivo) {
        QByteArray lido;
        char bloco[65536];
        ssize_t n = 0;
        while ((n = ::read(fd, bloco, sizeof bloco)) > 0 && lido.size() <= kMaiorArquivo)
            lido.append(bloco, n);
        if (n == 0)
            conteudo = lido;
    }
    ::close(fd);
    return conteudo;
}

bool isPrivateRoot(const QString &folder)
{
    const auto conf = leArquivoComum(folder + QStringLiteral("/firebird.conf"));
    return conf && conf->startsWith(kMarker);
}

// Replaced through a new file beside it, renamed over the name: whatever the name held (a link
// included) is replaced, never written through, and a process starting at the same moment reads
// the old content or the new, never half of it.
void substitui(const QString &caminho, const QByteArray &conteudo)
{
    if (leArquivoComum(caminho) == conteudo)
        return;
    const QByteArray alvo = nativo(caminho);
    const QByteArray novo = alvo + ".novo." + QByteArray::number(qint64(::getpid()));
    ::unlink(novo.constData());
    const int fd = ::open(novo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (qsizetype escrito = 0; ok && escrito < conteudo.size();) {
        const ssize_t n = ::write(fd, conteudo.constData() + escrito, size_t(conteudo.size() - escrito));
        ok = n > 0;
        escrito += ok ? n : 0;
    }
    ok = fd >= 0 && ::close(fd) == 0 && ok;
    if (!ok || ::rename(novo.constData(), alvo.constData()) != 0) {
        const QString motivo = falhaDoSistema();
        ::unlink(novo.constData());
        recusa(QStringLiteral("Não foi possível gravar %1 na pasta do motor do Firebird: %2.").arg(caminho, motivo));
    }
}

void ligaA(const QString &alvo, const QString &ligacao)
{
    namespace fs = std::filesystem;
    std::error_code erro;
    const fs::path caminhoLigacao = nativo(ligacao).toStdString();
    const fs::path caminhoAlvo = nativo(alvo).toStdString();
    if (fs::is_symlink(caminhoLigacao, erro) && fs::read_symlink(caminhoLigacao, erro) == caminhoAlvo)
        return;
    // Named for this process: two programs starting at once each make and rename their own.
    fs::path ao_lado = caminhoLigacao;
    ao_lado += ".novo." + std::to_string(::getpid());
    fs::remove(ao_lado, erro);
    fs::create_symlink(caminhoAlvo, ao_lado, erro);
    if (erro || std::rename(ao_lado.c_str(), caminhoLigacao.c_str()) != 0)
        recusa(QStringLiteral("Não foi possível preparar %1 na pasta do motor do Firebird.").arg(ligacao));
}

// A folder of this user that no one else may write: made 0700 when missing; one that is a link,
// not a folder, or open to others is removed and made again when it is this user's, refused
// when it is another's.
void pastaPrivada(const QString &pasta)
{
    const QByteArray caminho = nativo(pasta);
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        if (::mkdir(caminho.constData(), 0700) == 0)
            return;
        if (errno != EEXIST)
            recusa(QStringLiteral("Não foi possível criar a pasta do motor do Firebird %1: %2.").arg(pasta, falhaDoSistema()));
        struct stat st = {};
        if (::lstat(caminho.constData(), &st) != 0)
            continue;
        if (st.st_uid != ::geteuid())
            recusa(QStringLiteral("A pasta do motor do Firebird %1 pertence a outro usuário e não pode ser usada. "
                                  "Remova-a (ou peça ao administrador que a remova) e abra o programa novamente.")
                       .arg(pasta));
        if (S_ISDIR(st.st_mode) && (st.st_mode & 077) == 0)
            return;
        // Ours but open to others or not a folder: what it holds cannot be trusted.
        std::error_code erro;
        std::filesystem::remove_all(caminho.toStdString(), erro);
        if (erro)
            recusa(QStringLiteral("A pasta do motor do Firebird %1 está aberta a outros usuários e não pôde ser refeita: %2.")
                       .arg(pasta, QString::fromStdString(erro.message())));
    }
    recusa(QStringLiteral("Não foi possível criar a pasta do motor do Firebird %1.").arg(pasta));
}

// The engine finds its character sets only in a module that lies, as a file of its own, in the
// root's intl folder: a link to the machine's is refused, so the module is copied (and copied
// again when the machine's changes).
void espelhaIntl(const QString &intlMaquina, const QString &intlPrivada)
{
    pastaPrivada(intlPrivada);
    const QFileInfoList entradas = QDir(intlMaquina).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entrada : entradas) {
        const QString alvo = intlPrivada + QLatin1Char('/') + entrada.fileName();
        if (entrada.isFile() && entrada.fileName().contains(QLatin1String(".so"))) {
            const auto modulo = leArquivoComum(entrada.canonicalFilePath());
            if (!modulo)
                recusa(QStringLiteral("O módulo %1 do Firebird não pôde ser lido.").arg(entrada.absoluteFilePath()));
            substitui(alvo, *modulo);
        } else {
            ligaA(entrada.absoluteFilePath(), alvo);
        }
    }
}

QByteArray configuration(const QString &machineRoot)
{
    QByteArray text = kMarker;
    const QString machineConf = machineRoot + QStringLiteral("/firebird.conf");
    // The engine reads the include's path up to the end of the line; later settings win.
    if (QFileInfo::exists(machineConf))
        text += "include " + QFile::encodeName(machineConf) + '\n';
    text += "ServerMode = Classic\n";
    return text;
}

// An absolute path, else nothing.
QString absoluta(const QString &caminho)
{
    return caminho.startsWith(QLatin1Char('/')) ? caminho : QString();
}

} // namespace

QString privateRootFor(const QString &cacheFolder)
{
    return cacheFolder + QStringLiteral("/saude-firebird-classic");
}

QString privateRootForThisUser()
{
    QString cache = absoluta(qEnvironmentVariable("XDG_CACHE_HOME"));
    if (cache.isEmpty()) {
        QString casa = absoluta(qEnvironmentVariable("HOME"));
        if (casa.isEmpty())
            if (const passwd *usuario = ::getpwuid(::geteuid()))
                casa = absoluta(QFile::decodeName(usuario->pw_dir));
        if (casa.isEmpty() || casa == QLatin1String("/"))
            recusa(QStringLiteral("Não foi possível determinar a pasta pessoal do usuário (HOME) para preparar o motor "
                                  "do Firebird. Defina HOME ou XDG_CACHE_HOME e abra o programa novamente."));
        cache = casa + QStringLiteral("/.cache");
    }
    return privateRootFor(QDir::cleanPath(cache));
}

bool use(const QString &machineRoot, const QString &privateRoot)
{
    if (isPrivateRoot(machineRoot))
        return false;
    const QDir machine(machineRoot);
    if (!machine.exists(QStringLiteral("intl")) || machineRoot.contains(QLatin1Char('\n')))
        recusa(QStringLiteral("A pasta %1 não é a de um motor do Firebird 3 (falta a pasta intl).").arg(machineRoot));
    const QString acima = QFileInfo(privateRoot).path();
    if (!QDir().mkpath(acima))
        recusa(QStringLiteral("Não foi possível criar a pasta %1 para o motor do Firebird.").arg(acima));
    pastaPrivada(privateRoot);
    // The engine takes the root by its real path: a home reached through a link would hide the
    // character sets from it.
    const QString raiz = QFileInfo(privateRoot).canonicalFilePath();
    if (raiz.isEmpty())
        recusa(QStringLiteral("Não foi possível usar a pasta do motor do Firebird %1.").arg(privateRoot));
    const QFileInfoList entries = machine.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString target = raiz + QLatin1Char('/') + entry.fileName();
        if (entry.fileName() == QLatin1String("firebird.conf"))
            continue;
        if (entry.fileName() == QLatin1String("intl"))
            espelhaIntl(entry.absoluteFilePath(), target);
        else
            ligaA(entry.absoluteFilePath(), target);
    }
    substitui(raiz + QStringLiteral("/firebird.conf"), configuration(machineRoot));
    return qputenv("FIREBIRD", nativo(raiz));
}

void useForThisProcess()
{
    const QString current = qEnvironmentVariable("FIREBIRD");
    if (!current.isEmpty() && isPrivateRoot(current))
        return;
    const QString machineRoot = current.isEmpty() ? QStringLiteral(HS_FIREBIRD_ROOT) : current;
    if (!machineRoot.isEmpty())
        use(machineRoot, privateRootForThisUser());
}

} // namespace fb::SharedEmbeddedEngine
