#pragma once

#include "AnoFiscalTeste.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A fiscal year installed as the suite does (TELV.INI, the database with a journal line of
// March 2020), which a test breaks one way at a time and puts back. The database is left
// closed: the program under test attaches through its own embedded engine.
class InstalacaoQuebrada : public AnoFiscalTeste
{
public:
    InstalacaoQuebrada();

    QString ini() const { return pasta() + QStringLiteral("TELV.INI"); }
    QString base() const { return pasta() + QStringLiteral("ARQ2020/TELV2020.FDB"); }
    QByteArray iniInstalado() const { return m_ini; }
    QByteArray baseInstalada() const { return m_base; }
    // The names in the program folder, to see what a failed run left behind.
    QStringList conteudo() const;
    // TELV.INI and the database as installed.
    void restaura();

private:
    QByteArray m_ini;
    QByteArray m_base;
};

// One way the installation breaks, and the text the user then reads.
struct FalhaLocal
{
    const char *nome;
    std::function<void(InstalacaoQuebrada &)> quebra;
    std::function<QString(const InstalacaoQuebrada &)> mensagem;
};

// Missing, unreadable and garbage TELV.INI; missing database; a database file of random bytes.
const std::vector<FalhaLocal> &falhasLocais();

QByteArray bytesAleatorios(int quantos, quint32 semente);
void gravaBytes(const QString &arquivo, const QByteArray &bytes);
