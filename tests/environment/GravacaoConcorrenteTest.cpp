/*
 * Lets several grava_configuracao processes write configuration files at the same time and checks
 * that no key is lost, no user sees another's value and no extra file stays behind. rodaJuntos
 * starts all writers, then creates the signal file they wait for, and returns after they have
 * ended. Each writer gets its own APPDATA value, which lets one test play several users. The tests
 * then compare the files on disk.
 */
#include "EnvironmentTest.h"

#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

namespace
{

// Processes of grava_configuracao started together: each waits for the signal file, so their
// writes overlap.
class GravacaoConcorrente : public EnvironmentTest
{
protected:
    struct Escritor {
        QString appData;
        QStringList argumentos; // after the program folder, the signal and the count
    };

    void rodaJuntos(const std::vector<Escritor> &escritores, int vezes)
    {
        const QString sinal = root() + QStringLiteral("sinal");
        // A signal left from an earlier round would let the new writers start one by one.
        QFile::remove(sinal);
        std::vector<std::unique_ptr<QProcess>> processos;
        for (const Escritor &e : escritores) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("APPDATA"), e.appData);
            ambiente.remove(QStringLiteral("USERDOMAIN"));
            p->setProcessEnvironment(ambiente);
            p->start(QStringLiteral(GRAVA_CONFIGURACAO_PATH),
                     QStringList{programFolder(), sinal, QString::number(vezes)} + e.argumentos);
            // All writers must be running before the signal is given, or their writes might not
            // overlap.
            ASSERT_TRUE(p->waitForStarted(10000));
            processos.push_back(std::move(p));
        }
        // Only the existence of the file counts; the writers do not read its content.
        writeFile(sinal, "vai");
        for (auto &p : processos) {
            ASSERT_TRUE(p->waitForFinished(60000)) << "a writer did not finish";
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }

    QString copiaDe(const QString &usuario) const
    {
        return root() + usuario + QStringLiteral("/Quorvane/TELV_8/TELV.INI");
    }
};

TEST_F(GravacaoConcorrente, TwoUsersOnATerminalServerEachKeepTheirOwnQuadro2Setting)
{
    const QByteArray compartilhado = "[TELV]\r\nTERMINAL_SERVICES=S\r\nano=2020\r\n";
    writeSharedIni(compartilhado);
    // Each user twice, so that two programs of one user also race to make the first copy.
    const struct {
        const char *usuario;
        const char *valor;
    } usuarios[] = {{"ana", "C"}, {"bia", "O"}};
    for (int rodada = 0; rodada < 5; ++rodada) {
        SCOPED_TRACE(rodada);
        std::vector<Escritor> escritores;
        for (const auto &u : usuarios) {
            // Removes the user's copy, so every round repeats the race to create it.
            QDir(root() + u.usuario).removeRecursively();
            for (int programa = 0; programa < 2; ++programa)
                escritores.push_back({root() + u.usuario, {"quadro2", u.valor}});
        }
        rodaJuntos(escritores, 25);

        EXPECT_EQ(readFile(sharedIni()), compartilhado);
        for (const auto &u : usuarios) {
            // Expects the shared content once, followed by one new section; a copy made twice or a
            // section added twice would show here.
            EXPECT_EQ(readFile(copiaDe(u.usuario)),
                      compartilhado + "[MERIVON]\r\nQUADRO2=" + QByteArray(u.valor) + "\r\n")
                << u.usuario;
            // TELV.INI must be the only file left in the user's folder.
            EXPECT_EQ(QDir(root() + u.usuario + "/Quorvane/TELV_8").entryList(QDir::Files),
                      QStringList{"TELV.INI"});
        }
    }
}

TEST_F(GravacaoConcorrente, ProgramsWritingOneFileTakeTurnsAndKeepEveryKey)
{
    const QByteArray inicial = "[TELV]\r\nano=2020\r\nServidor=SRVDADOS\r\n";
    writeSharedIni(inicial);
    const QStringList chaves = {"K1", "K2", "K3", "K4"};
    std::vector<Escritor> escritores;
    // Without TERMINAL_SERVICES all four write the shared file, each its own key. A writer saving
    // an outdated copy would wipe out another's key.
    for (const QString &chave : chaves)
        escritores.push_back({appData(), {"chave", chave}});
    rodaJuntos(escritores, 40);

    const QByteArray depois = readFile(sharedIni());
    EXPECT_TRUE(depois.startsWith(inicial)) << depois.toStdString();
    const IniFile ini(programFolder(), "TELV.INI");
    // Each writer counts from 0 through 39 in its 40 writes, so a lower number or a missing key
    // means a lost write.
    for (const QString &chave : chaves)
        EXPECT_EQ(ini.readString("TESTE", chave), "39") << chave.toStdString();
    EXPECT_EQ(ini.readString("TELV", "Servidor"), "SRVDADOS");
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList{"TELV.INI"}) << "lock or copy left behind";
}

} // namespace
