/*
 * Runs the command with --xlsx, reads the spreadsheet back and compares its cells with the JSON
 * tables printed by the same run. The fixture supplies the entries and the output path, exporta()
 * does the run, and the free functions turn a JSON table into the list of numbers, formats and
 * precision that the sheet should hold. The comparison goes by position, so both sides must list
 * the numbers row by row and in the same column order. The last tests cover how the file itself is
 * written, on failure and over an older file.
 */
#include "AnoFiscalTeste.h"
#include "Diario.h"
#include "ExecucaoComando.h"
#include "PlanilhaLida.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The number formats that the cells must carry. A percentage is stored as a fraction, and its
// format multiplies it by 100 on display.
const QString kValor = QStringLiteral("#,##0.00");
const QString kPercentual = QStringLiteral("0.00%");

// A fiscal year with revenues of Quadro 1 and health expenses of Quadro 3, so that every sheet of
// Quadros 1, 3 and 5 has amounts with cents and Quadro 5 percentages.
class PlanilhaComando : public ::testing::Test, public AnoFiscalTeste
{
protected:
    PlanilhaComando()
    {
        // The two expense records that the entries below refer to by number, through fichaDes;
        // their category and subfunction are repeated in those entries.
        db.run("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (1, '10', '301', '3.3.90.39.00', '90')");
        db.run("INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE) VALUES (2, '10', '302', '3.1.90.01.07', '90')");
        // Builds an expense entry: only the account, the record, the classification and the
        // amounts vary. fichaDes is set apart from the initializer list, which stops at the
        // category.
        const auto despesa = [](const char *conta, int ficha, const char *catec, const char *subfuncao,
                                const char *debito, const char *credito) {
            Lancamento l{conta, "", QDate(2020, 2, 1), 1, debito, credito, "01", "310", "001", "10", subfuncao, catec};
            l.fichaDes = ficha;
            return l;
        };
        // The cents are there to expose rounding: the two revenues collected add up to 150000.37 +
        // 70000.11 = 220000.48, which the Quadro 1 test expects as 220 in thousands.
        insereLancamentos(db, {
                                  {"521110101", "11130311", QDate(2020, 1, 2), 1, "600000.00", "0.00"},
                                  {"621200000", "11130311", QDate(2020, 2, 1), 1, "0.00", "150000.37"},
                                  {"521110101", "17180121", QDate(2020, 1, 2), 1, "300000.00", "0.00"},
                                  {"621200000", "17180121", QDate(2020, 3, 1), 1, "0.00", "70000.11"},
                                  despesa("522110100", 1, "3.3.90.39.00", "301", "50000.00", "0.00"),
                                  despesa("622130100", 1, "3.3.90.39.00", "301", "0.00", "40000.45"),
                                  despesa("622130300", 1, "3.3.90.39.00", "301", "0.00", "30000.10"),
                                  despesa("622130400", 1, "3.3.90.39.00", "301", "0.00", "20000.99"),
                                  despesa("522110100", 2, "3.1.90.01.07", "302", "9000.00", "0.00"),
                                  despesa("622130100", 2, "3.1.90.01.07", "302", "0.00", "1234.56"),
                              });
        arquivo = saidas.filePath(QStringLiteral("quadro.xlsx"));
    }

    // The run's tables (from its JSON) and the spreadsheet it wrote.
    struct Execucao
    {
        QJsonObject tabelas;
        std::vector<FolhaLida> folhas;
    };
    Execucao exporta(const QString &quadro, const QString &escala = QStringLiteral("1"))
    {
        // Both outputs come from one run, so a difference between them can only arise in the
        // writing of the sheet or of the JSON. The scale applies to both, which lets the tests
        // compare them without converting.
        const ExecucaoComando r = ExecucaoComando::de({quadro, "--fim", "31/03/2020", "--escala", escala, "--formato",
                                                       "json", "--xlsx", arquivo, "--config", pasta()});
        EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
        return {QJsonDocument::fromJson(r.saida.toUtf8()).object()["tables"].toObject(), LePlanilha(arquivo)};
    }

    // The folder and what was written to it are removed when the fixture is destroyed, so each
    // test starts with an empty one.
    QTemporaryDir saidas;
    QString arquivo;
};

// A stored amount must come back exactly; a sum or a percentage (a fraction) is written to 16
// significant digits, so it comes back within a few units in the last place.
struct Numero
{
    double valor;
    QString formato;
    // True asks for equality to the last bit; false allows the few units in the last place that
    // EXPECT_DOUBLE_EQ accepts.
    bool exato = true;
};

// The amounts of `campos`, row by row, as the sheet must show them: percentages as fractions.
std::vector<Numero> numerosDaTabela(const QJsonObject &tabela, const QStringList &campos)
{
    // Fields are found by their column name, so the order of `campos` sets the order of the
    // numbers and has to be that of the sheet's columns.
    QStringList colunas;
    for (const QJsonValue &c : tabela["columns"].toArray())
        colunas << c.toString();
    std::vector<Numero> numeros;
    for (const QJsonValue &linha : tabela["rows"].toArray())
        for (const QString &campo : campos) {
            const QJsonValue v = linha.toArray()[colunas.indexOf(campo)];
            // A null has no number in the sheet, so it takes no place in the list. A zero does,
            // and is kept.
            if (v.isNull())
                continue;
            // A field ending in _PER holds a percentage: 15.5 in the JSON becomes 0.155 here. The
            // division can change the last digits, so such a value isn't compared exactly.
            const bool percentual = campo.endsWith(QLatin1String("_PER"));
            numeros.push_back(
                {percentual ? v.toDouble() / 100.0 : v.toDouble(), percentual ? kPercentual : kValor, !percentual});
        }
    return numeros;
}

// Splits the numbers by weight, keeping their order, so that totals in bold can be checked apart
// from the detail rows. The pointers refer to cells of `folha`, which must outlive the result.
std::vector<const CelulaLida *> numerosDasLinhas(const FolhaLida &folha, bool negrito)
{
    std::vector<const CelulaLida *> n;
    for (const CelulaLida *c : folha.numeros())
        if (c->negrito == negrito)
            n.push_back(c);
    return n;
}

void confereNumeros(const std::vector<const CelulaLida *> &celulas, const std::vector<Numero> &esperados,
                    const QString &folha)
{
    // Without the same size the loop would read past the end of `celulas`. A fatal failure leaves
    // only this function, and the calling test goes on.
    ASSERT_EQ(celulas.size(), esperados.size()) << folha.toStdString();
    for (size_t i = 0; i < esperados.size(); ++i) {
        if (!esperados[i].exato)
            EXPECT_DOUBLE_EQ(celulas[i]->valor.toDouble(), esperados[i].valor) << folha.toStdString() << " #" << i;
        else
            EXPECT_EQ(celulas[i]->valor.toDouble(), esperados[i].valor) << folha.toStdString() << " #" << i;
        EXPECT_EQ(celulas[i]->formato, esperados[i].formato) << folha.toStdString() << " #" << i;
    }
}

// The expected total of a column, nulls skipped. The command may add in another order, so callers
// mark the result as not exact.
double soma(const QJsonObject &tabela, const QString &campo)
{
    double total = 0.0;
    for (const Numero &n : numerosDaTabela(tabela, {campo}))
        total += n.valor;
    return total;
}

TEST_F(PlanilhaComando, Quadro5SheetsHoldEveryAmountAndPercentageOfItsTables)
{
    const Execucao e = exporta(QStringLiteral("5"));
    ASSERT_EQ(e.folhas.size(), 3u);
    EXPECT_EQ(e.folhas[0].nome, QStringLiteral("Base de Cálculo"));
    EXPECT_EQ(e.folhas[1].nome, QStringLiteral("Aplicação Mínima"));
    EXPECT_EQ(e.folhas[2].nome, QStringLiteral("Apuração da Aplicação"));
    for (const FolhaLida &f : e.folhas) {
        EXPECT_EQ(f.celula(1, 0)->valor.toString(), QStringLiteral("Anexo V - Aplicações dos Recursos Próprios em Saúde"));
        EXPECT_EQ(f.celula(2, 0)->valor.toString(), QStringLiteral("Período: 01/01/2020  até  31/03/2020"));
        EXPECT_EQ(f.celula(3, 0)->valor.toString(), QStringLiteral("Valores em R$ 1"));
    }

    const QJsonObject q5a = e.tabelas["cdsQ5A"].toObject();
    // Only the numbers that aren't bold come from the table; the total row is added by the sheet
    // and is checked next against sums made here.
    confereNumeros(numerosDasLinhas(e.folhas[0], false), numerosDaTabela(q5a, {"VALOR1", "VALOR2"}), "cdsQ5A");
    // The bold "Total" under the revenues, as printed.
    confereNumeros(numerosDasLinhas(e.folhas[0], true), {{soma(q5a, "VALOR1"), kValor, false}, {soma(q5a, "VALOR2"), kValor, false}},
                   "Total");
    // The row of the total depends on how many revenues precede it, so it is taken from the first
    // bold number.
    const CelulaLida *rotuloTotal = e.folhas[0].celula(numerosDasLinhas(e.folhas[0], true).front()->linha, 0);
    ASSERT_TRUE(rotuloTotal);
    EXPECT_EQ(rotuloTotal->valor.toString(), QStringLiteral("Total"));

    confereNumeros(e.folhas[1].numeros(), numerosDaTabela(e.tabelas["cdsQ5B"].toObject(), {"VALOR1", "VALOR2"}),
                   "cdsQ5B");
    const auto q5c = numerosDaTabela(e.tabelas["cdsQ5C"].toObject(),
                                     {"DOTACAO", "DOTACAO_PER", "EMPENHADO", "EMPENHADO_PER", "LIQUIDADO",
                                      "LIQUIDADO_PER", "PAGO", "PAGO_PER"});
    // Null percentages would be skipped on the expected side and the comparison could pass without
    // testing one. The minimum makes sure that enough values are present.
    ASSERT_GT(q5c.size(), 20u); // percentages present: the fixture's bases are not 0
    confereNumeros(e.folhas[2].numeros(), q5c, "cdsQ5C");
}

TEST_F(PlanilhaComando, Quadro1RowsAreTheTablesWithHeadingsAndSubtotalsBold)
{
    const Execucao e = exporta(QStringLiteral("1"), QStringLiteral("1000"));
    ASSERT_EQ(e.folhas.size(), 1u);
    const FolhaLida &f = e.folhas.front();
    EXPECT_EQ(f.celula(3, 0)->valor.toString(), QStringLiteral("Valores em R$ 1000"));
    // Bold and plain numbers are compared together, because the subtotals of Quadro 1 are rows of
    // the table itself and not additions of the sheet.
    confereNumeros(f.numeros(), numerosDaTabela(e.tabelas["cdsQ1"].toObject(), {"PREV_INICIAL", "PREV_ATUAL", "ACUMULADO"}),
                   "cdsQ1");
    const CelulaLida *captura = f.celula(5, 3);
    ASSERT_TRUE(captura);
    EXPECT_EQ(captura->valor.toString(), QStringLiteral("Arrecadação até o Período"));
    EXPECT_TRUE(captura->negrito);

    // The revenue line of 11130311 (a detail row) and the total of revenues (a subtotal).
    QString tituloDetalhe;
    // Column 2 is the revenue code and column 3 the title. The sheet is searched by title, so the
    // title is first taken from the JSON; an empty one could match a blank cell, hence the
    // assertion after the loop.
    for (const QJsonValue &linha : e.tabelas["cdsQ1"].toObject()["rows"].toArray())
        if (linha.toArray()[2].toString() == QLatin1String("11130311"))
            tituloDetalhe = linha.toArray()[3].toString();
    ASSERT_FALSE(tituloDetalhe.isEmpty());
    // -1 means not found, and is asserted against before being used as a row.
    int total = -1, detalhe = -1;
    for (const CelulaLida &c : f.celulas) {
        if (c.coluna == 0 && c.valor.toString() == QLatin1String("TOTAL DE RECEITAS"))
            total = c.linha;
        if (c.coluna == 0 && c.valor.toString() == tituloDetalhe)
            detalhe = c.linha;
    }
    ASSERT_GE(total, 0);
    ASSERT_GE(detalhe, 0);
    EXPECT_TRUE(f.celula(total, 0)->negrito);
    EXPECT_TRUE(f.celula(total, 3)->negrito);
    // The comparison is exact, so the cell must hold 220 and not 220.00048: the rounding is done
    // on the value, not left to the number format.
    EXPECT_EQ(f.celula(total, 3)->valor.toDouble(), 220.0); // 220000.48 in thousands
    EXPECT_FALSE(f.celula(detalhe, 0)->negrito);
    EXPECT_FALSE(f.celula(detalhe, 3)->negrito);
}

TEST_F(PlanilhaComando, Quadro3DetailRowsMatchTheTableAndTheTotalTheirSums)
{
    const Execucao e = exporta(QStringLiteral("3"));
    ASSERT_EQ(e.folhas.size(), 1u);
    const QJsonObject q3 = e.tabelas["cdsQ3"].toObject();
    const QStringList campos = {"INICIAL", "ATUALIZADO", "EMPENHADO", "LIQUIDADO", "PAGO"};
    confereNumeros(numerosDasLinhas(e.folhas.front(), false), numerosDaTabela(q3, campos), "cdsQ3");

    // The last row is the bold "TOTAL:" with the sums of the columns.
    const std::vector<const CelulaLida *> negritos = numerosDasLinhas(e.folhas.front(), true);
    // Taking the last five numbers from a shorter list would be undefined behaviour, so the size
    // is checked first.
    ASSERT_GE(negritos.size(), campos.size());
    // Bold numbers can also appear higher up in the sheet; those of the last row are the final
    // ones, one for each field of `campos`.
    const std::vector<const CelulaLida *> ultima(negritos.end() - campos.size(), negritos.end());
    std::vector<Numero> somas;
    for (const QString &c : campos)
        somas.push_back({soma(q3, c), kValor, false});
    confereNumeros(ultima, somas, "TOTAL:");
    EXPECT_EQ(e.folhas.front().celula(ultima.front()->linha, 0)->valor.toString(), QStringLiteral("TOTAL:"));
}

TEST_F(PlanilhaComando, AFileThatCannotBeWrittenExitsWithFourAndLeavesNothing)
{
    // A plain file stands where the path needs a folder, so creating q.xlsx fails whatever the
    // user's permissions, even for an administrator.
    const QString dentroDeArquivo = saidas.filePath(QStringLiteral("nao-pasta"));
    QFile bloqueio(dentroDeArquivo);
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const ExecucaoComando r = ExecucaoComando::de(
        {"5", "--fim", "31/03/2020", "--xlsx", dentroDeArquivo + QStringLiteral("/q.xlsx"), "--config", pasta()});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_TRUE(r.erros.startsWith(QStringLiteral("Não foi possível gravar a planilha"))) << r.erros.toStdString();
    // Although the tables would normally go to standard output, none may appear when the
    // spreadsheet couldn't be saved.
    EXPECT_TRUE(r.saida.isEmpty());
}

TEST_F(PlanilhaComando, TheFileIsRenamedIntoPlaceAndReplacesAnOlderOne)
{
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();
    const Execucao e = exporta(QStringLiteral("2"));
    EXPECT_EQ(e.folhas.size(), 1u);
    // Hidden files are listed too, so a temporary file left beside the spreadsheet would make this
    // fail. exporta() has already read the new content, which shows that the old text is gone.
    EXPECT_EQ(QDir(saidas.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"quadro.xlsx"});
}

} // namespace
