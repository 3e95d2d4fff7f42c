/*
 * Puts IniFile through reading and writing against raw bytes on disk, so that encoding, line
 * endings and blanks count as part of each result. Most tests follow one path: the fixture writes
 * bytes into the program folder, an IniFile built on that folder and a file name reads a decoded
 * value or writes one, and the bytes are read back and compared whole. Tables of cases drive the
 * reading and writing rules, while refusals must throw ErroConfiguracao and leave the file as it
 * was. The last two tests leave the fixture and use a MontagemTemporaria, where a write fails
 * because of the disk or the folder.
 */
#include "EnvironmentTest.h"

#include "ErroConfiguracao.h"
#include "IniFile.h"
#include "MontagemTemporaria.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace
{

using IniFileTest = EnvironmentTest;

// The file is given as raw bytes, since line endings, a signature or a single Windows-1252 byte
// can be the very point of a case. Section and key are spelled as the caller asks for them, which
// may differ in case from the file.
struct ReadCase {
    const char *name;
    QByteArray file;
    QString section;
    QString key;
    QString expected;
};

TEST_F(IniFileTest, ReadsLikeTheSuite)
{
    // Passed as the default on every read. No case file contains this text, so getting it back
    // means the key was not found, while a key present with nothing after the equals sign must
    // give an empty string instead.
    const QString absent = QStringLiteral("<padrão>");
    const ReadCase cases[] = {
        {"plain key", "[TELV]\r\nano=2020\r\n", "TELV", "ano", "2020"},
        {"names in other case, blanks around", "[ telv ]\r\n  ANO = 2020 \t\r\n", "TELV", "Ano",
         "2020"},
        {"unix line endings, no final break", "[MERIVON]\nQUADRO2=C", "merivon", "quadro2", "C"},
        {"missing key", "[TELV]\r\nano=2020\r\n", "TELV", "DLL", absent},
        {"missing section", "[TELV]\r\nano=2020\r\n", "MERIVON", "QUADRO2", absent},
        {"present but empty is not the default", "[TELV]\r\nDLL=\r\n", "TELV", "DLL", ""},
        {"commented out", "[TELV]\r\n;ano=2020\r\n# ano=2021\r\n", "TELV", "ano", absent},
        {"same key in another section", "[X]\r\nano=1999\r\n[TELV]\r\n", "TELV", "ano", absent},
        {"first of repeated keys", "[TELV]\r\nano=2020\r\nANO=2021\r\n", "TELV", "ano", "2020"},
        {"section repeated further down", "[TELV]\r\na=1\r\n[X]\r\n[TELV]\r\nano=2021\r\n", "TELV",
         "ano", "2021"},
        {"Windows-1252 text", "[E]\r\nnome=S\xe3o Jo\xe3o \x96 \x80 5\r\n", "E", "nome",
         QString::fromUtf8("São João – € 5")},
        {"UTF-8 signature", "\xEF\xBB\xBF[E]\r\nnome=S\xc3\xa3o Jo\xc3\xa3o\r\n", "E", "nome",
         QString::fromUtf8("São João")},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeSharedIni(c.file);
        // Each case builds its own IniFile after the bytes are written, so nothing an earlier
        // object may have read can influence the result.
        EXPECT_EQ(IniFile(programFolder(), "TELV.INI").readString(c.section, c.key, absent),
                  c.expected);
    }
}

TEST_F(IniFileTest, MissingFileReadsDefault)
{
    const IniFile ini(programFolder(), "TELV.INI");
    // A missing file is no error for a reader: exists() tells it apart, and readString falls back
    // to the caller's default without throwing.
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("TELV", "SO_Servidor", "WINDOWS"), "WINDOWS");
}

TEST_F(IniFileTest, FileNameMatchesWithoutCase)
{
    for (const char *onDisk : {"telv.ini", "Telv.Ini", "TELV.INI"}) {
        SCOPED_TRACE(onDisk);
        QDir folder(programFolder());
        // Empties the place before each round, so that just one spelling is on disk. A file left
        // from the round before would be a second candidate for the name and would also spoil the
        // entryList check below. The folder itself goes too, and writeFile is relied on to bring
        // it back.
        folder.removeRecursively();
        writeFile(programFolder() + onDisk, "[TELV]\r\nano=2020\r\n");

        const IniFile ini(programFolder(), "TELV.INI");
        // The path reported is the spelling found on disk, not the one asked for. The write must
        // go to that same file: creating TELV.INI beside telv.ini would leave two files and split
        // the settings between them.
        EXPECT_EQ(ini.filePath(), programFolder() + onDisk);
        EXPECT_EQ(ini.readString("TELV", "ano"), "2020");
        ini.writeString("TELV", "ano", "2021");
        EXPECT_EQ(folder.entryList(QDir::Files), QStringList{onDisk});
        EXPECT_EQ(readFile(programFolder() + onDisk), "[TELV]\r\nano=2021\r\n");
    }
}

TEST_F(IniFileTest, ExactSpellingWinsOverOtherCases)
{
    // On a case-sensitive file system these are two separate files. The different years show which
    // one was read: 2020 comes from the exact spelling, 1999 from the other.
    writeFile(programFolder() + "telv.ini", "[TELV]\r\nano=1999\r\n");
    writeSharedIni("[TELV]\r\nano=2020\r\n");
    EXPECT_EQ(IniFile(programFolder(), "TELV.INI").readString("TELV", "ano"), "2020");
}

// Every case performs the same write, QUADRO2=C in section MERIVON, so only the starting bytes
// vary. An absent file and an empty one are distinct starts that must end in the same bytes.
struct WriteCase {
    const char *name;
    std::optional<QByteArray> before; // nullopt: no file yet
    QByteArray after;
};

// Writing one key must leave every other byte of the shared file as it was.
TEST_F(IniFileTest, WritingAKeyKeepsTheRestOfTheFile)
{
    const QByteArray sharedFile = "; Configura\xe7\xe3o da TELV\r\n"
                                  "[TELV]\r\n"
                                  "ano = 2020\r\n"
                                  "Cidade=S\xe3o Jo\xe3o\r\n"
                                  "\r\n"
                                  "[MERIVON]\r\n"
                                  "Outra  =  1\r\n"
                                  "QUADRO2 = O\r\n"
                                  "\r\n"
                                  "; fim\r\n"
                                  "[FIM]\r\n"
                                  "x=y";
    QByteArray sharedAfter = sharedFile;
    // The pattern occurs once in the text, so the expected file differs from the original by a
    // single byte. The blanks around the equals sign stay, as do the accented bytes elsewhere and
    // the last line without a break.
    sharedAfter.replace("QUADRO2 = O", "QUADRO2 = C");

    // Added lines take the line ending the file already uses, and CRLF where there is none to
    // copy. With an open last line, "Outra=1" becomes "Outra=1", CRLF, "QUADRO2=C", still open at
    // the end; a whole section appended after an open line does end in a break. Some literals are
    // cut after \xf3 because a hex escape swallows every hex digit that follows, and the d of
    // "dulo" is one.
    const WriteCase cases[] = {
        {"value replaced in place", sharedFile, sharedAfter},
        {"names matched without case",
         "[ merivon ] ; do m\xf3"
         "dulo\r\nquadro2=O\r\n",
         "[ merivon ] ; do m\xf3"
         "dulo\r\nquadro2=C\r\n"},
        {"key added after the section's last key",
         "[MERIVON]\r\nOutra=1\r\n\r\n; pr\xf3ximo\r\n[FIM]\r\nx=y\r\n",
         "[MERIVON]\r\nOutra=1\r\nQUADRO2=C\r\n\r\n; pr\xf3ximo\r\n[FIM]\r\nx=y\r\n"},
        {"key added under a bare header, unix endings kept", "[MERIVON]\n[FIM]\nx=y\n",
         "[MERIVON]\nQUADRO2=C\n[FIM]\nx=y\n"},
        {"commented key and other sections ignored",
         "[TELV]\r\nQUADRO2=X\r\n[MERIVON]\r\n;QUADRO2=O\r\n",
         "[TELV]\r\nQUADRO2=X\r\n[MERIVON]\r\nQUADRO2=C\r\n;QUADRO2=O\r\n"},
        {"first of repeated keys", "[MERIVON]\r\nQUADRO2=O\r\nQUADRO2=X\r\n",
         "[MERIVON]\r\nQUADRO2=C\r\nQUADRO2=X\r\n"},
        {"first block of a repeated section", "[MERIVON]\r\nA=1\r\n[TELV]\r\n[MERIVON]\r\nB=2\r\n",
         "[MERIVON]\r\nA=1\r\nQUADRO2=C\r\n[TELV]\r\n[MERIVON]\r\nB=2\r\n"},
        {"last line without break, key there", "[MERIVON]\r\nQUADRO2=O", "[MERIVON]\r\nQUADRO2=C"},
        {"last line without break, key added", "[MERIVON]\r\nOutra=1",
         "[MERIVON]\r\nOutra=1\r\nQUADRO2=C"},
        {"section appended", "[TELV]\r\nano=2020\r\n",
         "[TELV]\r\nano=2020\r\n[MERIVON]\r\nQUADRO2=C\r\n"},
        {"section appended after an open last line", "[TELV]\nano=2020",
         "[TELV]\nano=2020\n[MERIVON]\nQUADRO2=C\n"},
        {"UTF-8 signature kept", "\xEF\xBB\xBF[MERIVON]\r\nQUADRO2=O\r\n",
         "\xEF\xBB\xBF[MERIVON]\r\nQUADRO2=C\r\n"},
        {"empty file", QByteArray(""), "[MERIVON]\r\nQUADRO2=C\r\n"},
        {"no file", std::nullopt, "[MERIVON]\r\nQUADRO2=C\r\n"},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the case without a file. The case before it leaves exactly the bytes that
        // this one expects, so without the removal it would pass without creating anything.
        QFile::remove(sharedIni());
        if (c.before)
            writeSharedIni(*c.before);

        const IniFile ini(programFolder(), "TELV.INI");
        ini.writeString("MERIVON", "QUADRO2", "C");
        EXPECT_EQ(readFile(sharedIni()), c.after);
        EXPECT_EQ(ini.readString("MERIVON", "QUADRO2"), "C");
    }
}

TEST_F(IniFileTest, AccentedValueSurvivesAsWindows1252)
{
    // Holds characters outside ASCII, among them a dash and a euro sign that Windows-1252 has and
    // Latin-1 lacks, plus a blank at the end.
    const QString value = QString::fromUtf8("Cronograma de Arrecadação – 1º € ");
    const IniFile ini(programFolder(), "TELV.INI");
    ini.writeString("MERIVON", "Descricao", value);

    EXPECT_EQ(readFile(sharedIni()),
              "[MERIVON]\r\nDescricao=Cronograma de Arrecada\xe7\xe3o \x96 1\xba \x80 \r\n");
    // The final blank is written to disk but does not come back, because reading strips blanks
    // around a value. A caller cannot rely on outer blanks surviving a round trip.
    EXPECT_EQ(ini.readString("MERIVON", "Descricao"), value.trimmed());
}

TEST_F(IniFileTest, RefusesValuesTheFileCannotHold)
{
    const QByteArray before = "[MERIVON]\r\nQUADRO2=O\r\n";
    // A line break inside a value would end the line early, and the first text would even open a
    // second [TELV] section on the next read. The last text has no Windows-1252 form, so writing
    // it could only lose characters.
    for (const QString &value :
         {QStringLiteral("C\r\n[TELV]"), QStringLiteral("C\nX"), QString::fromUtf8("日本")}) {
        SCOPED_TRACE(value.toStdString());
        writeSharedIni(before);
        EXPECT_THROW(IniFile(programFolder(), "TELV.INI").writeString("MERIVON", "QUADRO2", value),
                     ErroConfiguracao);
        EXPECT_EQ(readFile(sharedIni()), before);
    }
}

TEST_F(IniFileTest, WritingIntoAMissingFolderFails)
{
    const QString folder = root() + "nao-existe/";
    try {
        IniFile(folder, "TELV.INI").writeString("MERIVON", "QUADRO2", "O");
        // FAIL returns from the test at once, so the final check is reached only by way of the
        // expected exception. That check makes sure the writer did not create the folder on its
        // own.
        FAIL() << "no exception";
    } catch (const ErroConfiguracao &e) {
        EXPECT_TRUE(e.mensagem().contains(folder + "TELV.INI")) << e.what();
    }
    EXPECT_FALSE(QDir(folder).exists());
}

// A disk that fills up during the write must leave the settings as they were: neither a cut file
// renamed into place nor the temporary copy beside it.
TEST(IniFileDisco, AFullDiskKeepsTheOldFile)
{
    MontagemTemporaria disco(QStringLiteral("24k"));
    const QByteArray antes = "[TELV]\r\nano=2020\r\n";
    {
        // The inner block closes the file, which flushes its buffered bytes to disk before IniFile
        // opens the same path.
        QFile arquivo(disco.pasta() + QStringLiteral("TELV.INI"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(antes);
    }
    // Two million characters, far beyond the 24k given to the mount, so the write has to run out
    // of space partway.
    const QString enorme(2 * 1024 * 1024, QLatin1Char('x'));
    EXPECT_THROW(IniFile(disco.pasta(), QStringLiteral("TELV.INI")).writeString("MERIVON", "NOTA", enorme),
                 ErroConfiguracao);
    EXPECT_EQ(disco.arquivos(), QStringList{QStringLiteral("TELV.INI")});
    QFile arquivo(disco.pasta() + QStringLiteral("TELV.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray depois = arquivo.readAll();
    // Compared inside EXPECT_TRUE so that a failure prints the size alone; the file could hold
    // megabytes by then.
    EXPECT_TRUE(depois == antes) << depois.size() << " bytes";
}

// A folder that takes no new file while TELV.INI itself is writable: the setting is refused with
// the reason, and the file keeps every byte (never written in place, without the lock).
TEST(IniFileDisco, AFolderThatRefusesNewFilesSavesNothing)
{
    MontagemTemporaria disco(QStringLiteral("1m"), MontagemTemporaria::Modo::Gravavel, 2);
    const QByteArray antes = "[TELV]\r\nano=2020\r\n[MERIVON]\r\nQUADRO2=O\r\n";
    {
        QFile arquivo(disco.pasta() + QStringLiteral("TELV.INI"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        ASSERT_EQ(arquivo.write(antes), antes.size());
    }
    // Guards the premise: were the file itself read-only, the write would be refused for another
    // reason and the test would prove nothing about the folder.
    ASSERT_TRUE(QFileInfo(disco.pasta() + QStringLiteral("TELV.INI")).isWritable());
    try {
        IniFile(disco.pasta(), QStringLiteral("TELV.INI")).writeString("MERIVON", "QUADRO2", "C");
        FAIL() << "no exception";
    } catch (const ErroConfiguracao &e) {
        // The folder path ends in a separator, so %1 runs straight into the file name, while %2
        // names the folder alone and drops that last character.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível gravar o arquivo de configuração %1TELV.INI: a pasta "
                                               "%2 não aceita arquivos novos (sem permissão ou sem espaço). A "
                                               "configuração não foi salva e o arquivo continua como estava.")
                                    .arg(disco.pasta(), disco.pasta().chopped(1)));
    }
    EXPECT_EQ(disco.arquivos(), QStringList{QStringLiteral("TELV.INI")});
    QFile arquivo(disco.pasta() + QStringLiteral("TELV.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), antes);
}

} // namespace
