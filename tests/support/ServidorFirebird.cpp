/*
 * Starts a Firebird server as a child process, waits until its port answers, and creates the login
 * that the tests use. Databases are then created through the server in a temporary folder open to
 * both users. The child's process id is the shared state: it is positive while there is a server
 * to stop and -1 otherwise, and every way of stopping goes through termina.
 */
#include "ServidorFirebird.h"

#include "FbClient.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "TempDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

fb::Client &cliente()
{
    return fb::Client::load(fb::Client::defaultLibraryName());
}

QString senhaSysdba()
{
    QFile arquivo(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /etc/firebird/3.0/SYSDBA.password");
    // The quotes around the value are optional, and multiline mode lets ^ match at the start of
    // any line of the file.
    static const QRegularExpression chave(QStringLiteral("^ISC_PASSWORD=\"?([^\"\\n]*)\"?"),
                                          QRegularExpression::MultilineOption);
    const auto m = chave.match(QString::fromUtf8(arquivo.readAll()));
    if (!m.hasMatch())
        throw std::runtime_error("no ISC_PASSWORD in SYSDBA.password");
    return m.captured(1);
}

// A successful connection is the only sign used that a server is ready; each try waits at most 200
// ms.
bool portaAberta()
{
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), 3050);
    return s.waitForConnected(200);
}

fb::AttachSettings comoSysdba(const QString &base)
{
    fb::AttachSettings s;
    s.database = base;
    s.user = QStringLiteral("SYSDBA");
    s.password = senhaSysdba();
    return s;
}

} // namespace

ServidorFirebird::ServidorFirebird()
{
    // Checked before the fork: with another server on the port, the wait below would succeed at
    // once and the tests would talk to the wrong one.
    if (portaAberta())
        throw std::runtime_error("something already listens on 127.0.0.1:3050");
    ::chmod(QFile::encodeName(m_pasta.path()).constData(), 0777);

    // The server reads the machine's configuration, not the private engine root that this
    // process's embedded engine may be using.
    std::vector<char *> ambiente;
    // The list is built before the fork, so that the child has nothing left to do but exec. The 9
    // is the length of "FIREBIRD=", so only that exact variable is dropped.
    for (char **v = environ; *v; ++v)
        if (std::strncmp(*v, "FIREBIRD=", 9) != 0)
            ambiente.push_back(*v);
    // execle needs a null pointer to end the environment.
    ambiente.push_back(nullptr);

    m_pid = ::fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    // If execle fails, _exit ends the child without running the exit handlers it inherited. The
    // parent then sees an early exit in the loop below.
    if (m_pid == 0) {
        // The server runs as its own user, as the package installs it, and dies with this process
        // even when a test is killed before it can stop the server: nothing is left on port 3050.
        ::execle("/usr/bin/setpriv", "setpriv", "--reuid=firebird", "--regid=firebird", "--init-groups",
                 "--pdeathsig", "KILL", "/usr/sbin/firebird", static_cast<char *>(nullptr), ambiente.data());
        ::_exit(127);
    }
    const QDeadlineTimer prazo(15000);
    while (!portaAberta()) {
        int status = 0;
        // This call has already reaped the child, so its id is cleared and can't be signalled
        // later.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            throw std::runtime_error("the Firebird server exited at start");
        }
        if (prazo.hasExpired()) {
            para();
            throw std::runtime_error("the Firebird server did not open port 3050");
        }
        QThread::msleep(100);
    }

    // The destructor does not run when a constructor throws, so the server has to be stopped here,
    // as on the timeout above.
    try {
        criaLoginDaSuite();
    } catch (...) {
        para();
        throw;
    }
}

void ServidorFirebird::criaLoginDaSuite()
{
    // The suite's login, created through the server's security database.
    const QString arquivoAdmin = pasta() + QStringLiteral("ADMIN.FDB");
    // The "localhost:" prefix sends the request over the network to the server instead of to an
    // embedded engine.
    fb::Attachment admin = fb::Attachment::create(cliente(), comoSysdba(QStringLiteral("localhost:") + arquivoAdmin));
    fb::Transaction tr(admin);
    // The login lives in the security database, not in the temporary folder, so an earlier run may
    // have left it there. In that case it is altered, which also resets its password.
    const fb::ResultSet existe = fb::query(
        tr, QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = ?"), {TempDatabase::kUser});
    fb::execute(tr, QStringLiteral("%1 USER %2 PASSWORD '%3'")
                        .arg(existe.rows.front().front().toLongLong() ? QStringLiteral("ALTER")
                                                                      : QStringLiteral("CREATE"),
                             TempDatabase::kUser, TempDatabase::kPassword));
    // criaBase creates its databases as this login, not as SYSDBA.
    fb::execute(tr, QStringLiteral("GRANT CREATE DATABASE TO USER %1").arg(TempDatabase::kUser));
    tr.commit();
}

ServidorFirebird::~ServidorFirebird()
{
    para();
}

void ServidorFirebird::para()
{
    termina(SIGTERM);
}

void ServidorFirebird::mata()
{
    termina(SIGKILL);
}

// Sends the signal and polls for about 5 seconds (100 waits of 50 ms), then falls back to SIGKILL.
// Clearing m_pid makes a second call do nothing, so the destructor may follow para or mata.
void ServidorFirebird::termina(int sinal)
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, sinal);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        QThread::msleep(50);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

QString ServidorFirebird::criaBase(const QString &relativo)
{
    const QString arquivo = pasta() + relativo;
    // The relative path may name subfolders. They are created by this process, so the one holding
    // the database is opened up for the server's user to write in it.
    const QString pastaBase = QFileInfo(arquivo).absolutePath();
    QDir().mkpath(pastaBase);
    ::chmod(QFile::encodeName(pastaBase).constData(), 0777);
    const QString caminho = QStringLiteral("localhost:") + arquivo;
    fb::AttachSettings s;
    s.database = caminho;
    s.user = TempDatabase::kUser;
    s.password = TempDatabase::kPassword;
    fb::Attachment base = fb::Attachment::create(cliente(), s);
    TempDatabase::criaTabelasDaSuite(base);
    return caminho;
}
