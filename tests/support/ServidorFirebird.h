#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// A real Firebird server on 127.0.0.1:3050 for the tests and benchmarks of server mode: started as
// the firebird user, stopped by its process id when the object dies. It also creates the suite's
// login and gives a folder the server may write to.
class ServidorFirebird
{
public:
    ServidorFirebird(); // throws std::runtime_error when the server cannot be started
    ~ServidorFirebird();
    ServidorFirebird(const ServidorFirebird &) = delete;
    ServidorFirebird &operator=(const ServidorFirebird &) = delete;

    // A folder, ending with "/", that both this process and the server can write.
    QString pasta() const { return m_pasta.path() + QLatin1Char('/'); }

    // Creates the database at pasta()+relativo through the server as the suite's login, with the
    // suite's tables; returns the server-qualified path ("localhost:/...").
    QString criaBase(const QString &relativo);

    // Stops the server as an administrator would (SIGTERM), or kills it as a crash would
    // (SIGKILL); the folder and its databases stay until the object dies.
    void para();
    void mata();

private:
    void criaLoginDaSuite();
    void termina(int sinal);

    QTemporaryDir m_pasta;
    pid_t m_pid = -1;
};
