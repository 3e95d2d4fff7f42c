/*
 * Reads the host name, an IPv4 address and the process's account from the system, falling back to
 * an empty text or Unknown where a reading gives no result.
 */
#include "IdentificacaoMaquina.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

QString nomeDaConta()
{
    passwd entrada{};
    passwd *achada = nullptr;
    std::vector<char> buffer(16384);
    // A return of 0 with a null achada means that the uid has no entry, hence both tests. The
    // entry's pointers lead into buffer, so the name is copied into a QString before buffer goes
    // away.
    if (getpwuid_r(geteuid(), &entrada, buffer.data(), buffer.size(), &achada) == 0 && achada)
        return QString::fromLocal8Bit(achada->pw_name);
    // A uid without an entry in the password database (containers): what the session says.
    for (const char *variavel : {"USER", "LOGNAME"}) {
        const QString valor = qEnvironmentVariable(variavel);
        if (!valor.isEmpty())
            return valor;
    }
    return {};
}

} // namespace

QString NomeComputador()
{
    return QSysInfo::machineHostName();
}

QString EnderecoIP()
{
    for (const QHostAddress &endereco : QNetworkInterface::allAddresses())
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol && !endereco.isLoopback())
            return endereco.toString();
    return {};
}

QString UsuarioWindowsDe(const QString &nomeLido)
{
    // A name of 19 characters passes, one of 20 becomes Unknown.
    if (nomeLido.isEmpty() || nomeLido.size() >= 20)
        return QStringLiteral("Unknown");
    return nomeLido;
}

QString UsuarioWindows()
{
    return UsuarioWindowsDe(nomeDaConta());
}
