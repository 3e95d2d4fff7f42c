/*
 * Checks the CSV file that the query's grid writes, byte for byte, and what remains on disk when
 * writing fails. The path is the one a user takes: a table filled by hand goes into a ModeloGrade
 * with the query's columns, and ExportaGradeCsv writes that grid to a path. The failing cases use
 * a missing folder, a folder standing where the file should go, and a small mounted disk that
 * fills up.
 */
#include "CdsConsulta.h"
#include "ExportaGrade.h"
#include "ModeloGrade.h"
#include "MontagemTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A file that cannot be opened is recorded as a failure, yet the test goes on with empty bytes.
QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Two rows picked for their formatting cases: a name with a semicolon and quotes, one with a
// leading space, a null FONGRUPO, a date at midnight and one with a time, and a negative amount
// below one real.
mem::MemTable tabela()
{
    mem::MemTable t;
    CdsConsulta::DefineColunas(t);
    const QVariantList linhas[] = {
        {"621200000", "2020-01-10T00:00:00", "10", "301", "01", "310", "001", "3.3.90.30.00",
         "Material; \"Consumo\"", 1234.5},
        {"621210000", "2020-02-15T08:30:00", "10", "301", QVariant(), "000", "000", "3.3.90.39.00", " Serviços",
         -0.05},
    };
    for (const QVariantList &l : linhas) {
        const int r = t.append();
        for (int c = 0; c < l.size(); ++c)
            t.setValue(r, c, l[c]);
    }
    return t;
}

// The query's grid over `t`, as its screen shows it.
void exporta(const mem::MemTable &t, const QString &caminho)
{
    ModeloGrade grade;
    grade.mostra(t, ColunasConsulta());
    ExportaGradeCsv(grade, caminho);
}

} // namespace

TEST(ExportaConsulta, WritesRowsAndTotalForASpreadsheet)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("consulta.csv");
    exporta(tabela(), caminho);
    // Midnight drops the time, so 2020-01-10T00:00:00 becomes 10/01/2020. Inner quotes are
    // doubled, and a leading space is enough to have the field quoted. Amounts take a decimal
    // comma but no thousands separator. The total is 1234.50 - 0.05 = 1234.45, its label standing
    // in NOME, just before the amount.
    EXPECT_EQ(conteudo(caminho),
              QByteArray("\xEF\xBB\xBF") +
                  QString("BALCO;DATAE;FUNCAO;SUBFUNCAO;FONGRUPO;VINGRUPO;VINCODIGO;CATEC;NOME;EMPENHADO\r\n"
                          "621200000;10/01/2020;10;301;01;310;001;3.3.90.30.00;\"Material; \"\"Consumo\"\"\";1234,50\r\n"
                          "621210000;15/02/2020 08:30:00;10;301;;000;000;3.3.90.39.00;\" Serviços\";-0,05\r\n"
                          ";;;;;;;;TOTAL;1234,45\r\n")
                      .toUtf8());
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"consulta.csv"}); // nothing left beside it
}

TEST(ExportaConsulta, AnEmptyResultStillHasItsHeadingAndTotal)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("vazia.csv");
    mem::MemTable t;
    CdsConsulta::DefineColunas(t);
    exporta(t, caminho);
    EXPECT_TRUE(conteudo(caminho).endsWith("EMPENHADO\r\n;;;;;;;;TOTAL;0,00\r\n"));
}

TEST(ExportaConsulta, AFailureSaysWhyAndLeavesTheTargetAsItWas)
{
    QTemporaryDir pasta;
    const QString semPasta = pasta.filePath("nao/existe/consulta.csv");
    try {
        exporta(tabela(), semPasta);
        ADD_FAILURE() << "gravou numa pasta que não existe";
    } catch (const std::runtime_error &e) {
        // The reason after the colon comes from the system, so just the fixed wording and the path
        // are compared.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível gravar o arquivo " + semPasta + ": "))
            << e.what();
    }
    EXPECT_FALSE(QFile::exists(semPasta));

    // A folder in the target's place: the existing entry is not touched.
    const QString ocupado = pasta.filePath("ocupado.csv");
    ASSERT_TRUE(QDir().mkpath(ocupado));
    EXPECT_THROW(exporta(tabela(), ocupado), std::runtime_error);
    EXPECT_TRUE(QFileInfo(ocupado).isDir());
}

// A disk that fills up during the export: a failure, not a count of saved rows; the older file
// stays as it was and nothing half-written is left beside it.
TEST(ExportaConsulta, AFullDiskIsAFailureAndKeepsTheOlderFile)
{
    MontagemTemporaria disco(QStringLiteral("64k"));
    const QString caminho = disco.gravaArquivo(QStringLiteral("consulta.csv"), "anterior");
    // 2002 rows of about 80 bytes come to some 160 KB, far more than the 64k disk holds, so the
    // write must fail partway.
    mem::MemTable muitas = tabela();
    const mem::MemTable duas = tabela();
    for (int i = 0; i < 2000; ++i) {
        const int r = muitas.append();
        for (int c = 0; c < int(duas.columns().size()); ++c)
            muitas.setValue(r, c, duas.value(i % 2, c));
    }
    EXPECT_THROW(exporta(muitas, caminho), std::runtime_error);
    EXPECT_EQ(disco.arquivos(), QStringList{QStringLiteral("consulta.csv")});
    EXPECT_EQ(conteudo(caminho), QByteArray("anterior"));
}
