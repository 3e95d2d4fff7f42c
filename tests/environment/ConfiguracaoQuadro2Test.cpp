/*
 * Checks how the QUADRO2 setting in section MERIVON is read and stored. valorGravado gives the
 * stored text, empty if there is none, and valorParaQuadros replaces only that empty text with O.
 * Writing goes to the shared TELV.INI, or to the user's own copy on a terminal server.
 */
#include "EnvironmentTest.h"

#include "ConfiguracaoQuadro2.h"

namespace
{

using ConfiguracaoQuadro2Test = EnvironmentTest;

struct StoredCase {
    const char *name;
    std::optional<QByteArray> file; // nullopt: no TELV.INI
    QString gravado;
    QString paraQuadros;
};

TEST_F(ConfiguracaoQuadro2Test, StoredValueAndWhatTheQuadrosTake)
{
    const StoredCase cases[] = {
        {"no file", std::nullopt, "", "O"},
        {"no section", "[TELV]\r\nano=2020\r\n", "", "O"},
        {"key missing", "[MERIVON]\r\nOutra=1\r\n", "", "O"},
        {"key empty", "[MERIVON]\r\nQUADRO2=\r\n", "", "O"},
        {"budget", "[MERIVON]\r\nQUADRO2=O\r\n", "O", "O"},
        {"schedule", "[MERIVON]\r\nQUADRO2=C\r\n", "C", "C"},
        {"lower-case o passed on unchanged", "[MERIVON]\r\nQUADRO2=o\r\n", "o", "o"},
        {"any other text passed on unchanged", "[merivon]\r\nquadro2=Xyz\r\n", "Xyz", "Xyz"},
    };
    for (const StoredCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the case without a file really start without one, whatever the case before it
        // wrote.
        QFile::remove(sharedIni());
        if (c.file)
            writeSharedIni(*c.file);
        EXPECT_EQ(ConfiguracaoQuadro2::valorGravado(), c.gravado);
        EXPECT_EQ(ConfiguracaoQuadro2::valorParaQuadros(), c.paraQuadros);
    }
}

TEST_F(ConfiguracaoQuadro2Test, WritingCreatesFileSectionAndKey)
{
    ConfiguracaoQuadro2::grava("O");
    EXPECT_EQ(readFile(sharedIni()), "[MERIVON]\r\nQUADRO2=O\r\n");

    // The second write must replace the value in place and not add another key or section.
    ConfiguracaoQuadro2::grava("C");
    EXPECT_EQ(ConfiguracaoQuadro2::valorGravado(), "C");
    EXPECT_EQ(readFile(sharedIni()), "[MERIVON]\r\nQUADRO2=C\r\n");
}

TEST_F(ConfiguracaoQuadro2Test, OnATerminalServerOnlyTheUsersCopyChanges)
{
    const QByteArray shared = "[TELV]\r\nTERMINAL_SERVICES=S\r\n[MERIVON]\r\nQUADRO2=O\r\n";
    writeSharedIni(shared);

    ConfiguracaoQuadro2::grava("C");

    // The shared file stays the same byte for byte; the user's copy holds its whole content with
    // the one value changed, and later reads use that copy.
    EXPECT_EQ(readFile(sharedIni()), shared);
    EXPECT_EQ(readFile(appData() + "/Quorvane/TELV_8/TELV.INI"),
              "[TELV]\r\nTERMINAL_SERVICES=S\r\n[MERIVON]\r\nQUADRO2=C\r\n");
    EXPECT_EQ(ConfiguracaoQuadro2::valorParaQuadros(), "C");
}

} // namespace
