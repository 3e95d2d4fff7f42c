/*
 * Drives the journal grid as a user would: it shows lines, reads cells and summary, and exports
 * through the buttons, the methods or the keyboard. The fixture replaces the file dialog with a
 * function that returns a path chosen by the test, and collects messages instead of opening boxes.
 * The table passed to mostra() supplies the values, while the column list decides which are shown,
 * in what order and which are summed. Written files are read back, as raw bytes for CSV and
 * through LePlanilha for spreadsheets.
 */
#include "GradeLancamentos.h"
#include "FusoHorario.h"
#include "TelaEspera.h"
#include "LinhasDiario.h"
#include "MensagensAnotadas.h"
#include "ModeloGrade.h"
#include "PlanilhaLida.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two lines: one full, past midnight, with a large debit; one with only a credit and no date.
mem::MemTable duasLinhas(const std::vector<mem::ColumnDef> &extras = {})
{
    mem::MemTable t;
    LinhasDiario::DefineColunas(t, extras);
    // The lists cover the journal's own 14 columns. Columns asked for in extras come after them
    // and stay unset until the test fills them in.
    const QVariantList linhas[] = {
        {"621200000", "1118; 02", "2020-03-31T14:05:09", 7, 1234567.8, QVariant(), "02", "310", "001", "10", "301",
         "3.3.90.30.00", 12, 345},
        {" 521100000", QVariant(), QVariant(), 1, QVariant(), 0.05, QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const QVariantList &l : linhas) {
        const int r = t.append();
        for (int c = 0; c < l.size(); ++c)
            t.setValue(r, c, l[c]);
    }
    return t;
}

QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

class Grade : public ::testing::Test
{
protected:
    Grade()
    {
        grade.resize(1000, 400);
        grade.escolheArquivo = [this](const QString &sugestao, const QString &) {
            sugerido = sugestao;
            return destino;
        };
    }

    QString celula(int r, int c) const
    {
        return grade.tabela()->model()->index(r, c).data().toString();
    }
    Qt::Alignment alinhamento(int r, int c) const
    {
        return Qt::Alignment(grade.tabela()->model()->index(r, c).data(Qt::TextAlignmentRole).toInt());
    }

    MensagensAnotadas mensagens;
    SemTelaEspera espera;
    // Declared after mensagens and espera, because members are built in that order and the grid's
    // constructor takes both.
    GradeLancamentos grade{mensagens, espera};
    QTemporaryDir pasta;
    QString destino;
    QString sugerido;
};

} // namespace

TEST_F(Grade, ShowsTheLinesWithCaptionsBrazilianAmountsDatesAndTotals)
{
    grade.mostra(duasLinhas(), ColunasLancamentos(true), "Receita sem nome");
    QAbstractItemModel *m = grade.tabela()->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), LinhasDiario::kColunas);
    const QStringList titulos = {"Conta", "Receita", "Data", "Tipo", "Débito", "Crédito", "Fonte",
                                 "Grupo vínculo", "Código vínculo", "Função", "Subfunção", "Categoria",
                                 "Dotação", "Empenho"};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), titulos[c]);

    EXPECT_EQ(celula(0, LinhasDiario::DATAE), "31/03/2020 14:05:09");
    EXPECT_EQ(celula(0, LinhasDiario::DEBIT), "1.234.567,80");
    // A null amount shows as an empty cell, not as 0,00, though the summary below still counts it
    // as zero.
    EXPECT_EQ(celula(0, LinhasDiario::CREDI), "");
    EXPECT_EQ(celula(1, LinhasDiario::CREDI), "0,05");
    EXPECT_EQ(celula(0, LinhasDiario::PKEMP), "345");
    EXPECT_EQ(celula(1, LinhasDiario::DATAE), "");
    EXPECT_TRUE(alinhamento(0, LinhasDiario::DEBIT) & Qt::AlignRight);
    EXPECT_TRUE(alinhamento(0, LinhasDiario::IE) & Qt::AlignRight);
    EXPECT_TRUE(alinhamento(0, LinhasDiario::BALCO) & Qt::AlignLeft);

    EXPECT_EQ(grade.resumo()->text(), "2 lançamentos    Débito: 1.234.567,80    Crédito: 0,05");
    EXPECT_TRUE(grade.botaoCsv()->isEnabled());

    grade.limpa();
    // The model pointer taken before limpa() is still the one in use: the grid empties its model
    // rather than replacing it.
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_EQ(grade.resumo()->text(), "0 lançamentos    Débito: 0,00    Crédito: 0,00");
    EXPECT_FALSE(grade.botaoCsv()->isEnabled());
    EXPECT_FALSE(grade.botaoPlanilha()->isEnabled());
}

TEST_F(Grade, CountsAreGroupedByThousands)
{
    mem::MemTable t;
    LinhasDiario::DefineColunas(t);
    // Each line carries one centavo of debit, so 1234 lines add up to exactly 12,34, with no drift
    // from adding binary fractions.
    for (int i = 0; i < 1234; ++i)
        t.setValue(t.append(), LinhasDiario::DEBIT, 0.01);
    grade.mostra(std::move(t), ColunasLancamentos(true), "Muitos");
    EXPECT_EQ(grade.resumo()->text(), "1.234 lançamentos    Débito: 12,34    Crédito: 0,00");
}

TEST_F(Grade, ShowsTheCallersColumnsWhereverTheyStandInTheTable)
{
    // The caller's columns come after the journal's in the table, and first in the grid.
    std::vector<ColunaGrade> colunas{{"Origem", LinhasDiario::kColunas},
                                     {"Valor", LinhasDiario::kColunas + 1, FormatoColuna::Valor, true}};
    for (const ColunaGrade &c : ColunasLancamentos(false))
        colunas.push_back(c);
    // The two extra columns land at positions kColunas and kColunas + 1, which is where the first
    // two entries of colunas point.
    mem::MemTable t = duasLinhas({{"ORIGEM", mem::ColumnType::Text, 40}, {"VALOR", mem::ColumnType::Money}});
    t.setValue(0, "ORIGEM", "Arrecadação");
    t.setValue(0, "VALOR", -1234567.8);
    t.setValue(1, "VALOR", 0.05);
    // Read now because the table is moved into the grid on the next line.
    const QString conta = t.value(0, LinhasDiario::BALCO).toString();
    grade.mostra(std::move(t), colunas, "Cell");
    EXPECT_EQ(grade.tabela()->model()->columnCount(), LinhasDiario::kColunas + 2);
    EXPECT_EQ(grade.tabela()->model()->headerData(0, Qt::Horizontal).toString(), "Origem");
    EXPECT_EQ(celula(0, 0), "Arrecadação");
    EXPECT_EQ(celula(0, 1), "-1.234.567,80");
    EXPECT_EQ(celula(0, 2), conta);
    // valor() returns the typed amount behind the cell, here 0.05 as 5 centavos, and not its
    // display text.
    EXPECT_EQ(grade.modelo().valor(1, 1), QVariant::fromValue(Dinheiro::deCentavos(5)));
    // Valor is summed because its entry ends in true: -1234567.80 + 0.05 = -1234567.75. Debit and
    // credit are absent because the journal columns were asked for with false.
    EXPECT_EQ(grade.resumo()->text(), "2 lançamentos    Valor: -1.234.567,75");

    // A column the table does not have is refused and the grid keeps what it showed.
    mem::MemTable estreita;
    LinhasDiario::DefineColunas(estreita);
    // This table ends at the journal's columns, so position kColunas does not exist in it. The
    // check must come before the grid gives up its old rows, as the count of 2 below shows.
    EXPECT_THROW(grade.mostra(std::move(estreita), colunas, "x"), std::invalid_argument);
    EXPECT_EQ(grade.tabela()->model()->rowCount(), 2);
}

TEST_F(Grade, ExportsCsvAsShownWithTheTotalsRow)
{
    grade.mostra(duasLinhas(), ColunasLancamentos(true), "Receita: sem/nome");
    destino = pasta.filePath("linhas.csv");
    QTest::mouseClick(grade.botaoCsv(), Qt::LeftButton);
    EXPECT_EQ(sugerido, "Receita sem nome.csv"); // no character a file name cannot hold
    // Amounts lose the thousands separator they have on screen (1.234.567,80 becomes 1234567,80),
    // nulls become empty fields, and the code with a semicolon is quoted. TOTAL stands in the
    // first column here, since that one is not summed.
    EXPECT_EQ(conteudo(destino),
              QByteArray("\xEF\xBB\xBF") +
                  QString("Conta;Receita;Data;Tipo;Débito;Crédito;Fonte;Grupo vínculo;Código vínculo;Função;"
                          "Subfunção;Categoria;Dotação;Empenho\r\n"
                          "621200000;\"1118; 02\";31/03/2020 14:05:09;7;1234567,80;;02;310;001;10;301;3.3.90.30.00;12;345\r\n"
                          "\" 521100000\";;;1;;0,05;;;;;;;;\r\n"
                          "TOTAL;;;;1234567,80;0,05;;;;;;;;\r\n")
                      .toUtf8());
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    EXPECT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Informacao);
    EXPECT_TRUE(mensagens.mostradas[0].texto.contains("2 lançamentos gravados"));
}

TEST_F(Grade, ExportsASpreadsheetWithAmountsAsNumbers)
{
    grade.mostra(duasLinhas(), ColunasLancamentos(true), "Receita sem nome");
    destino = pasta.filePath("linhas.xlsx");
    QTest::mouseClick(grade.botaoPlanilha(), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    ASSERT_EQ(mensagens.mostradas[0].icone, IconeMensagem::Informacao) << mensagens.mostradas[0].texto.toStdString();
    const std::vector<FolhaLida> folhas = LePlanilha(destino);
    ASSERT_EQ(folhas.size(), 1u);
    const FolhaLida &f = folhas[0];
    EXPECT_EQ(f.celula(0, 0)->valor, QVariant("Receita sem nome"));
    // Header lines, a blank row, the captions on row 3, the lines from row 4.
    EXPECT_EQ(f.celula(3, LinhasDiario::DEBIT)->valor, QVariant("Débito"));
    // Row 4 is the first line. The amount is a real number and its separators come from the cell
    // format, so the sheet can calculate with it.
    const CelulaLida *debito = f.celula(4, LinhasDiario::DEBIT);
    ASSERT_NE(debito, nullptr);
    EXPECT_EQ(debito->valor, QVariant(1234567.8));
    EXPECT_EQ(debito->formato, "#,##0.00");
    // A date cell: the day's serial with the time as its fraction, shown as a date.
    const CelulaLida *data = f.celula(4, LinhasDiario::DATAE);
    ASSERT_NE(data, nullptr);
    // Serial days count from 30/12/1899: 31/03/2020 is day 43921, and 14:05:09 is 50709 of 86400
    // seconds, about 0.58691. The tolerance of 1e-6 day is under a tenth of a second, so a time
    // wrong by one second would be caught.
    EXPECT_NEAR(data->valor.toDouble(), QDate(1899, 12, 30).daysTo(QDate(2020, 3, 31)) + (14 * 3600 + 5 * 60 + 9) / 86400.0,
                1e-6);
    EXPECT_EQ(data->formato, "dd/mm/yyyy hh:mm:ss");
    EXPECT_EQ(f.celula(4, LinhasDiario::PKEMP)->valor, QVariant(345.0));
    EXPECT_EQ(f.celula(4, LinhasDiario::CODRE)->valor, QVariant("1118; 02"));
    // The two lines take rows 4 and 5, which puts the totals on row 6.
    const CelulaLida *total = f.celula(6, LinhasDiario::CREDI);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->valor, QVariant(0.05));
    EXPECT_TRUE(total->negrito);
    EXPECT_EQ(f.celula(6, 0)->valor, QVariant("TOTAL"));
}

TEST_F(Grade, AFailedOrCancelledExportLeavesNoFileAndSaysWhy)
{
    grade.mostra(duasLinhas(), ColunasLancamentos(true), "x");
    // An empty path ends the export quietly: no file and no message either.
    destino.clear(); // cancelled
    grade.exportaCsv();
    EXPECT_TRUE(mensagens.mostradas.empty());

    destino = pasta.filePath("nao/existe/linhas.csv");
    grade.exportaCsv();
    destino = pasta.filePath("nao/existe/linhas.xlsx");
    grade.exportaPlanilha();
    ASSERT_EQ(mensagens.mostradas.size(), 2u);
    for (const auto &m : mensagens.mostradas) {
        EXPECT_EQ(m.icone, IconeMensagem::Erro);
        EXPECT_TRUE(m.texto.contains("nao/existe/linhas")) << m.texto.toStdString();
    }
    // Folders are listed too, so this also proves that the exports did not create the missing
    // nao/existe.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Grade, KeyboardReachesTheLinesAndTheExports)
{
    grade.mostra(duasLinhas(), ColunasLancamentos(true), "x");
    grade.show();
    grade.activateWindow();
    // Qt reports a focus widget just for the active window, so the checks below would fail if the
    // window were not active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grade));
    grade.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), grade.tabela());
    EXPECT_EQ(grade.tabela()->currentIndex().row(), 0);
    QTest::keyClick(grade.tabela(), Qt::Key_Down);
    EXPECT_EQ(grade.tabela()->currentIndex().row(), 1);
    // Tab has to leave the table for the next control instead of walking from cell to cell.
    QTest::keyClick(grade.tabela(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grade.botaoCsv());
    destino = pasta.filePath("teclado.csv");
    QTest::keyClick(grade.botaoCsv(), Qt::Key_Space);
    EXPECT_TRUE(QFile::exists(destino));
    // Sent to whatever has the focus now: the export must have left it on the CSV button for Tab
    // to reach the spreadsheet one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grade.botaoPlanilha());
}

TEST_F(Grade, AMidnightThatDaylightSavingSkippedIsShownAndExportedAsStored)
{
    const FusoHorario fuso(FusoHorario::kSaoPaulo);
    ASSERT_TRUE(FusoHorario::saoPauloEmVigor()) << "tzdata's America/Sao_Paulo is missing";
    mem::MemTable t = duasLinhas();
    // On this day São Paulo's clocks went from 00:00 straight to 01:00, so its midnight does not
    // exist in local time. A conversion through local time would give 01:00 and the cell would
    // show an hour.
    t.setValue(0, LinhasDiario::DATAE, "2018-11-04T00:00:00");
    grade.mostra(t, ColunasLancamentos(true), "Receita sem nome");
    EXPECT_EQ(celula(0, LinhasDiario::DATAE), "04/11/2018");

    destino = pasta.filePath("linhas.xlsx");
    QTest::mouseClick(grade.botaoPlanilha(), Qt::LeftButton);
    ASSERT_EQ(mensagens.mostradas.size(), 1u);
    const std::vector<FolhaLida> folhas = LePlanilha(destino);
    ASSERT_EQ(folhas.size(), 1u);
    const CelulaLida *data = folhas[0].celula(4, LinhasDiario::DATAE);
    ASSERT_NE(data, nullptr);
    // Compared exactly: a slip to 01:00 would add 1/24, about 0.0417, to the whole day number.
    EXPECT_EQ(data->valor.toDouble(), double(QDate(1899, 12, 30).daysTo(FusoHorario::diaSemMeiaNoite())));
    EXPECT_EQ(data->formato, "dd/mm/yyyy");
}
