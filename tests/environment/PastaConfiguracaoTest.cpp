/*
 * Checks how the folder holding the settings is chosen. The user's folder is built from APPDATA,
 * USERDOMAIN and the program folder; PastaConfiguracao then reads TERMINAL_SERVICES from the
 * TELV.INI in the program folder and answers with either that folder or the user's, placing a copy
 * of the file in the latter when none is there. The environment variables and the program folder
 * are state shared by the whole process, so each test sets what it depends on before it asks. The
 * last test checks separately how the program folder's own default is derived from where the
 * executable lies.
 */
#include "EnvironmentTest.h"

#include "PastaConfiguracao.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

using PastaConfiguracaoTest = EnvironmentTest;

// An unset variable and a blank one are separate inputs, hence the optional fields, though both
// APPDATA forms must yield an empty path. Folders here end in a separator, on the way in and on
// the way out.
struct UserFolderCase {
    const char *name;
    std::optional<QString> appData;
    std::optional<QString> userDomain;
    QString programFolder;
    QString expected;
};

TEST_F(PastaConfiguracaoTest, UserFolderFollowsAppDataAndDomain)
{
    const QString roaming = QStringLiteral("C:\\Users\\ana\\AppData\\Roaming");
    const QString windowsProgram = QStringLiteral("D:\\Clientes\\Prefeitura X\\TELV_8\\");
    const QString linuxProgram = QStringLiteral("/opt/Clientes/Prefeitura X/TELV_8/");
    // The last element of the program folder becomes the last of the result. From
    // "D:\Clientes\Prefeitura X\TELV_8\" that is TELV_8, and under the maker's domain the element
    // before it goes in front, its blank turned into an underscore: "Prefeitura_X\TELV_8\". With
    // "C:\TELV_8\" the element before is the drive, so "C:" appears in the middle of the path. The
    // separator of the result follows APPDATA, not the program folder.
    const UserFolderCase cases[] = {
        {"outside the domain", roaming, std::nullopt, windowsProgram,
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\TELV_8\\"},
        {"other domain", roaming, "OUTRO", windowsProgram,
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\TELV_8\\"},
        {"maker's domain: customer folder", roaming, "REVUDOREZA", windowsProgram,
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\Prefeitura_X\\TELV_8\\"},
        {"domain trimmed, any case", roaming, "  revudoreza ", windowsProgram,
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\Prefeitura_X\\TELV_8\\"},
        {"program under a drive root", roaming, "REVUDOREZA", "C:\\TELV_8\\",
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\C:\\TELV_8\\"},
        {"too few elements", roaming, "REVUDOREZA", "TELV_8\\",
         "C:\\Users\\ana\\AppData\\Roaming\\Quorvane\\TELV_8\\"},
        {"a slash in APPDATA makes it the separator", "C:/Users/ana", std::nullopt, windowsProgram,
         "C:/Users/ana/Quorvane/TELV_8/"},
        {"unix folders", "/home/ana/.appdata", "REVUDOREZA", linuxProgram,
         "/home/ana/.appdata/Quorvane/Prefeitura_X/TELV_8/"},
        {"unix program under the root: empty element skipped", "/home/ana/.appdata", "REVUDOREZA",
         "/TELV_8/", "/home/ana/.appdata/Quorvane/TELV_8/"},
        {"APPDATA unset", std::nullopt, "REVUDOREZA", windowsProgram, ""},
        {"APPDATA blank", "   ", "REVUDOREZA", windowsProgram, ""},
    };
    for (const UserFolderCase &c : cases) {
        SCOPED_TRACE(c.name);
        setVariable("APPDATA", c.appData);
        setVariable("USERDOMAIN", c.userDomain);
        // PastaConfiguracaoUsuario takes no arguments, so both variables and the program folder
        // must be in place before it is called.
        SetProgramFolder(c.programFolder);
        EXPECT_EQ(PastaConfiguracaoUsuario(), c.expected);
    }
}

enum class Esperado { PastaPrograma, PastaUsuario };

struct FolderCase {
    const char *name;
    std::optional<QByteArray> sharedFile; // nullopt: no TELV.INI in the program folder
    std::optional<QString> appData;       // relative to the test's root; nullopt: unset
    Esperado expected;
};

TEST_F(PastaConfiguracaoTest, ChoosesProgramOrUserFolder)
{
    // Only a capital S, once outer blanks are stripped, selects the user's folder; a small s
    // counts as no. Even with S the program folder is the answer when the user's folder has no
    // name or cannot be made.
    const FolderCase cases[] = {
        {"no file at all", std::nullopt, "appdata", Esperado::PastaPrograma},
        {"key missing", "[TELV]\r\nano=2020\r\n", "appdata", Esperado::PastaPrograma},
        {"N", "[TELV]\r\nTERMINAL_SERVICES=N\r\n", "appdata", Esperado::PastaPrograma},
        {"lower-case s", "[TELV]\r\nTERMINAL_SERVICES=s\r\n", "appdata", Esperado::PastaPrograma},
        {"S", "[TELV]\r\nTERMINAL_SERVICES=S\r\n", "appdata", Esperado::PastaUsuario},
        {"S between blanks, names in other case", "[telv]\r\nterminal_services = \t S \r\n",
         "appdata", Esperado::PastaUsuario},
        {"S without APPDATA: nothing in the current folder", "[TELV]\r\nTERMINAL_SERVICES=S\r\n",
         std::nullopt, Esperado::PastaPrograma},
        {"S, user folder cannot be created", "[TELV]\r\nTERMINAL_SERVICES=S\r\n", "um-arquivo",
         Esperado::PastaPrograma},
    };
    for (const FolderCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders start over in each round. A user copy left by an S case would break the
        // later check that no such copy is made, and an old TELV.INI would stand in for the case
        // that has none.
        QDir(programFolder()).removeRecursively();
        QDir(appData()).removeRecursively();
        QDir().mkpath(programFolder());
        if (c.sharedFile)
            writeSharedIni(*c.sharedFile);
        // With APPDATA pointing at this plain file, no folder can be created beneath it, whatever
        // rights the account running the test has.
        writeFile(root() + "um-arquivo", "not a folder");
        setVariable("APPDATA", c.appData ? std::optional(root() + *c.appData) : std::nullopt);

        const QString userFolder = PastaConfiguracaoUsuario();
        const QString folder = PastaConfiguracao("TELV.INI");
        if (c.expected == Esperado::PastaPrograma) {
            EXPECT_EQ(folder, programFolder());
            EXPECT_FALSE(QFileInfo::exists(appData())) << "no user copy may be made";
        } else {
            EXPECT_EQ(folder, appData() + "/Quorvane/TELV_8/");
            // The first use brings the shared settings along, byte for byte, so the user starts
            // from the same values as everyone else.
            EXPECT_EQ(readFile(folder + "TELV.INI"), *c.sharedFile);
        }
        EXPECT_TRUE(folder == programFolder() || folder == userFolder);
    }
}

TEST_F(PastaConfiguracaoTest, DomainRuleNamesTheUserFolder)
{
    writeSharedIni("[TELV]\r\nTERMINAL_SERVICES=S\r\n");
    // Mixed case on purpose: the domain is compared without regard to case here too, and the
    // customer's folder then appears in the path.
    setVariable("USERDOMAIN", "RevudoReza");
    EXPECT_EQ(PastaConfiguracao("TELV.INI"), appData() + "/Quorvane/Prefeitura_X/TELV_8/");
}

TEST_F(PastaConfiguracaoTest, UserCopyIsKeptAndNeverRefreshed)
{
    writeSharedIni("[TELV]\r\nTERMINAL_SERVICES=S\r\nano=2021\r\n");
    const QString userIni = appData() + "/Quorvane/TELV_8/TELV.INI";
    // This copy has no TERMINAL_SERVICES key, yet the user's folder is still chosen, because that
    // switch is read from the program folder's file. The years differ so that the 2020 read at the
    // end can only have come from the copy.
    const QByteArray ownCopy = "[TELV]\r\nano=2020\r\n[MERIVON]\r\nQUADRO2=C\r\n";
    writeFile(userIni, ownCopy);

    EXPECT_EQ(PastaConfiguracao("TELV.INI"), appData() + "/Quorvane/TELV_8/");
    EXPECT_EQ(readFile(userIni), ownCopy);
    EXPECT_EQ(ArquivoConfiguracao().readString("TELV", "ano"), "2020");
}

TEST_F(PastaConfiguracaoTest, FileNamesMatchWithoutCaseOnBothSides)
{
    QFile::remove(sharedIni());
    writeFile(programFolder() + "telv.ini", "[TELV]\r\nTERMINAL_SERVICES=S\r\nano=2021\r\n");
    const QString userFolder = appData() + "/Quorvane/TELV_8/";

    EXPECT_EQ(PastaConfiguracao("TELV.INI"), userFolder);
    // The copy gets the name that was asked for, not the spelling found in the program folder.
    EXPECT_EQ(QDir(userFolder).entryList(QDir::Files), QStringList{"TELV.INI"});

    // A copy the user renamed is still theirs.
    QFile::rename(userFolder + "TELV.INI", userFolder + "Telv.ini");
    EXPECT_EQ(PastaConfiguracao("TELV.INI"), userFolder);
    // Still a single file: the renamed copy is recognised, so no fresh TELV.INI is put beside it,
    // which would hide the user's own settings.
    EXPECT_EQ(QDir(userFolder).entryList(QDir::Files), QStringList{"Telv.ini"});
}

TEST_F(PastaConfiguracaoTest, FailedCopyFallsBackToProgramFolder)
{
    writeSharedIni("[TELV]\r\nTERMINAL_SERVICES=S\r\n");
    // A folder where the copy should go makes the copy fail, whatever the user's rights.
    ASSERT_TRUE(QDir().mkpath(appData() + "/Quorvane/TELV_8/TELV.INI"));
    // The user's folder exists by now, but without a usable copy it must not be returned, or its
    // settings would read as missing.
    EXPECT_EQ(PastaConfiguracao("TELV.INI"), programFolder());
}

// Installed, the executable's folder is not the user's to write: TELV.INI is then the user's own.
TEST(ProgramFolderPadrao, InstalledExecutableUsesTheUsersConfigFolder)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QString bin = raiz.path() + "/usr/bin";
    ASSERT_TRUE(QDir().mkpath(bin));
    // A second way to the same folder, as on systems where /bin is a link to /usr/bin. Comparing
    // the paths as plain text would take the installed program for a portable one.
    ASSERT_TRUE(QFile::link(raiz.path() + "/usr/bin", raiz.path() + "/bin"));
    const QString config = "/home/ana/.config/telv";
    struct Caso {
        const char *nome;
        QString executavel, instalada, esperada;
    } casos[] = {
        {"installed", bin, bin, config + "/"},
        {"installed, trailing separator", bin + "/", bin, config + "/"},
        {"installed, reached through a link", raiz.path() + "/bin", bin, config + "/"},
        {"portable layout", raiz.path() + "/demo", bin, raiz.path() + "/demo/"},
        {"a folder inside the installed one", bin + "/sub", bin, bin + "/sub/"},
        {"no install folder known", bin, "", bin + "/"},
        {"no executable folder", "", bin, ""},
    };
    // The executable's folder must be the installed folder itself once links are resolved, so
    // "bin/sub" still counts as portable. A result carries one trailing separator, except that an
    // empty executable folder gives an empty result rather than a bare "/".
    for (const Caso &c : casos)
        EXPECT_EQ(DefaultProgramFolder(c.executavel, c.instalada, config), c.esperada) << c.nome;
}

} // namespace
