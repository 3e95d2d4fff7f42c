/*
 * Derives the three tables of the health summary from two other Quadros computed for the occasion:
 * filter expressions pick rows of an intermediate table, and the sums over them become revenue
 * lines, a minimum amount and expense lines. Titles and filters are kept as data, and the
 * generators of parts A and C loop over them. Part B leaves its two totals in contexto.bases and
 * part C divides by them, so B has to run before C on the same context. Each part regenerates the
 * Quadro it reads, replacing the table of that name in contexto.intermediarios.
 */
#include "TEnsinoQ5.h"

#include "TEnsinoQ1.h"
#include "TEnsinoQ3.h"

#include <array>

namespace {

// Filters of the Quadro 3 lines, exactly as the accountants know them: F1 the appropriation of
// row 1, F2 its expenses, F3 and F4 the retirement and pension deductions.
const char *const kF1 = " (FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04')  AND ((NOT CATEC LIKE '_._.71%') "
                        "AND (NOT CATEC LIKE '_._.73%') AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') "
                        "OR (CATEC LIKE '3.1.91.13%')))  AND ((NOT CATEC LIKE '3.1.90.01%') "
                        "AND (NOT CATEC LIKE '3.1.90.03%')) ";
const char *const kF2 = "(FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') "
                        "AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') "
                        "AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') "
                        "AND NOT(VINGRUPO = '361') AND ((NOT CATEC LIKE '_._.71%') AND (NOT CATEC LIKE '_._.73%') "
                        "AND (NOT CATEC LIKE '_._.74%') AND ((NOT CATEC LIKE '_._.91%') OR (CATEC LIKE "
                        "'3.1.91.13%'))) ";
// Repeats the source and earmark conditions of kF2 and adds a list of categories. A change to
// those groups has to be made in kF2, kF3 and kF4 alike, or row 1 and its deductions would cover
// different sources or earmarks.
const char *const kF3 = "   ((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') "
                        "AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') "
                        "AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') "
                        "AND NOT(VINGRUPO = '361') AND ((CATEC = '3.1.90.01*') OR (CATEC = '3.1.90.05.22*') "
                        "OR (CATEC = '3.1.90.05.25*') OR (CATEC = '3.1.90.91.09*') OR (CATEC = '3.1.90.91.15') "
                        "OR (CATEC = '3.1.90.91.23') OR (CATEC = '3.1.90.91.28') OR (CATEC = '3.1.90.91.45') "
                        "OR (CATEC = '3.1.90.91.53') OR (CATEC = '3.1.90.91.56') OR (CATEC = '3.1.90.91.58') "
                        "OR (CATEC = '3.1.90.94.03') OR (CATEC = '3.1.91.13.10') OR (CATEC = '3.1.91.13.12') "
                        "OR (CATEC = '3.1.91.13.21') OR (CATEC = '3.1.91.13.23') OR (CATEC = '3.1.91.92.06') "
                        "OR (CATEC = '3.1.91.92.10') OR (CATEC = '3.1.91.92.18') OR (CATEC = '3.1.91.92.22')))  ";
// Differs from kF3 only in its category list. The two lists share no code, so no line is deducted
// twice; keep it so when adding one.
const char *const kF4 = "   ((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') "
                        "AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') "
                        "AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') "
                        "AND NOT(VINGRUPO = '361') AND ((CATEC = '3.1.90.03*') OR (CATEC = '3.1.90.05.27*') "
                        "OR (CATEC = '3.1.91.91.10*') OR (CATEC = '3.1.91.91.16*') OR (CATEC = '3.1.91.91.30*') "
                        "OR (CATEC = '3.1.90.91.36*') OR (CATEC = '3.1.90.91.47') OR (CATEC = '3.1.90.91.54') "
                        "OR (CATEC = '3.1.90.91.57') OR (CATEC = '3.1.91.91.59'))) ";

// Expense columns of cdsQ5C, each beside its percentage column.
const std::array<const char *, 3> kDespesas = {"EMPENHADO", "LIQUIDADO", "PAGO"};
using Despesas = std::array<Dinheiro, 3>;

// The titles hold accented letters, as in "Próprias", so the literals are decoded as UTF-8 and not
// as Latin-1.
QString texto(const char *s)
{
    return QString::fromUtf8(s);
}

// A share of the base in percent, the exact quotient rounded; missing when the base is 0.
QVariant percentual(Dinheiro valor, Dinheiro base)
{
    // An empty result becomes a null QVariant, which keeps a share that cannot be computed apart
    // from a true share of 0 percent.
    const auto p = valor.percentualDe(base);
    return p ? QVariant::fromValue(*p) : QVariant();
}

// Computes Quadro `nome` with `gera` and keeps it among the run's intermediarios (each part of the
// summary computes the Quadro it reads, and issues its statements, again).
const mem::MemTable &intermediario(ContextoExecucao &contexto, const QString &nome,
                                   void (*gera)(mem::MemTable &, ContextoExecucao &))
{
    // The table belongs to the context, and callers get a reference to it. A later call with the
    // same name replaces the rows behind that reference, so read it before asking for the same
    // Quadro again.
    mem::MemTable &tabela = contexto.intermediarios[nome];
    // TEnsinoQ3::GeraQuadro leaves emptying to its caller. Without a new table here, a second run
    // on the same context would add its lines to the old ones and inflate the sums.
    tabela = mem::MemTable();
    gera(tabela, contexto);
    return tabela;
}

// Parts A and B both come through here with the same key, so B overwrites the table A has already
// finished reading.
const mem::MemTable &quadro1(ContextoExecucao &contexto)
{
    return intermediario(contexto, QStringLiteral("cdsQ1"), TEnsinoQ1::GeraQuadro);
}

// Runs one filtered sum per expense column. The result follows the order of kDespesas (0
// EMPENHADO, 1 LIQUIDADO, 2 PAGO), which escreveDespesas relies on when it pairs amounts with
// column names.
Despesas somaDespesas(const mem::MemTable &q3, const char *filtro)
{
    Despesas soma{};
    for (size_t i = 0; i < kDespesas.size(); ++i)
        soma[i] = q3.sum(texto(kDespesas[i]), texto(filtro));
    return soma;
}

// Fills only the descriptive columns and returns the row's index, so that the caller can write the
// amounts. A column the caller skips, such as DOTACAO on a deduction, is left unset.
int novaLinhaC(mem::MemTable &CDS, int ordem, const char *subgrupo, const char *titulo)
{
    const int linha = CDS.append();
    CDS.setValue(linha, QStringLiteral("QUADRO"), 5);
    CDS.setValue(linha, QStringLiteral("ORDEM"), ordem);
    CDS.setValue(linha, QStringLiteral("GRUPO"), QStringLiteral("APURAÇÃO DA APLICAÇÃO"));
    CDS.setValue(linha, QStringLiteral("SUBGRUPO"), texto(subgrupo));
    CDS.setValue(linha, QStringLiteral("TITULO"), texto(titulo));
    return linha;
}

// Each amount with its percentage of the collected base.
void escreveDespesas(mem::MemTable &CDS, int linha, const Despesas &valores, Dinheiro baseArrecadacao)
{
    for (size_t i = 0; i < kDespesas.size(); ++i) {
        // The percentage column is found by adding "_PER" to the amount's name: EMPENHADO goes
        // with EMPENHADO_PER. A new entry in kDespesas therefore needs both columns in
        // DefineColunasC.
        const QString coluna = texto(kDespesas[i]);
        CDS.setValue(linha, coluna, QVariant::fromValue(valores[i]));
        CDS.setValue(linha, coluna + QStringLiteral("_PER"), percentual(valores[i], baseArrecadacao));
    }
}

} // namespace

void TEnsinoQ5::DefineColunasA(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("SUBGRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("VALOR1"), mem::ColumnType::Money},
                    {QStringLiteral("VALOR2"), mem::ColumnType::Money}});
}

void TEnsinoQ5::DefineColunasB(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("COLUNA1"), mem::ColumnType::Text, 80},
                    {QStringLiteral("COLUNA2"), mem::ColumnType::Text, 80},
                    {QStringLiteral("VALOR1"), mem::ColumnType::Money},
                    {QStringLiteral("VALOR2"), mem::ColumnType::Money}});
}

// The writers find these columns by name, so a renamed column must also change in novaLinhaC,
// escreveDespesas and GeraQuadroC.
void TEnsinoQ5::DefineColunasC(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("SUBGRUPO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("DOTACAO"), mem::ColumnType::Money},
                    {QStringLiteral("DOTACAO_PER"), mem::ColumnType::Money},
                    {QStringLiteral("EMPENHADO"), mem::ColumnType::Money},
                    {QStringLiteral("EMPENHADO_PER"), mem::ColumnType::Money},
                    {QStringLiteral("LIQUIDADO"), mem::ColumnType::Money},
                    {QStringLiteral("LIQUIDADO_PER"), mem::ColumnType::Money},
                    {QStringLiteral("PAGO"), mem::ColumnType::Money},
                    {QStringLiteral("PAGO_PER"), mem::ColumnType::Money}});
}

// The list is built on the first call and shared afterwards. Both transfer lines carry ORDEM 2, so
// ORDEM does not identify a row.
const std::vector<TEnsinoQ5::LinhaReceita> &TEnsinoQ5::LinhasReceita()
{
    static const std::vector<LinhaReceita> linhas = {
        {"SEQ = 0002", 1, "Próprias"},
        {"SEQ = 0031", 2, "Transferências da União"},
        {"SEQ = 0040", 2, "Transferências do Estado"},
    };
    return linhas;
}

// The order matters: GeraQuadroC starts the net expense from the first entry and subtracts each
// later one. A row placed before the total would become the starting amount.
const std::vector<TEnsinoQ5::LinhaDespesa> &TEnsinoQ5::LinhasDespesa()
{
    static const std::vector<LinhaDespesa> linhas = {
        {1, "DESPESAS", "DESP. TOTAL C/ REC. PRÓPRIOS", kF1, kF2},
        {2, "DEDUÇÕES", "(-) Despesas com Aposentadoras - (3190.01)", nullptr, kF3},
        {2, "DEDUÇÕES", "(-) Despesas com Pensões - (3190.03)", nullptr, kF4},
    };
    return linhas;
}

// Nothing is caught here: an exception in one part stops the later ones, while rows already
// appended to the earlier tables stay.
void TEnsinoQ5::GeraQuadro(mem::MemTable &A, mem::MemTable &B, mem::MemTable &C, ContextoExecucao &contexto)
{
    GeraQuadroA(A, contexto);
    GeraQuadroB(B, contexto);
    GeraQuadroC(C, contexto);
}

void TEnsinoQ5::GeraQuadroA(mem::MemTable &CDS, ContextoExecucao &contexto)
{
    DefineColunasA(CDS);
    const mem::MemTable &q1 = quadro1(contexto);
    for (const LinhaReceita &r : LinhasReceita()) {
        const int linha = CDS.append();
        CDS.setValue(linha, QStringLiteral("ORDEM"), r.ordem);
        CDS.setValue(linha, QStringLiteral("GRUPO"), QStringLiteral("RECEITAS DE IMPOSTOS"));
        CDS.setValue(linha, QStringLiteral("SUBGRUPO"), QStringLiteral("RECEITAS"));
        CDS.setValue(linha, QStringLiteral("TITULO"), texto(r.titulo));
        // Both values use the same filter, so the forecast and the collected amount of a line
        // cover the same Quadro 1 rows.
        CDS.setValue(linha, QStringLiteral("VALOR1"),
                     QVariant::fromValue(q1.sum(QStringLiteral("PREV_ATUAL"), texto(r.filtroQuadro1))));
        CDS.setValue(linha, QStringLiteral("VALOR2"),
                     QVariant::fromValue(q1.sum(QStringLiteral("ACUMULADO"), texto(r.filtroQuadro1))));
    }
}

void TEnsinoQ5::GeraQuadroB(mem::MemTable &CDS, ContextoExecucao &contexto)
{
    DefineColunasB(CDS);
    const mem::MemTable &q1 = quadro1(contexto);
    const Dinheiro previsao = q1.sum(QStringLiteral("PREV_ATUAL"), texto(FiltroTotalReceitas));
    const Dinheiro arrecadacao = q1.sum(QStringLiteral("ACUMULADO"), texto(FiltroTotalReceitas));
    // The whole totals are kept, not the 15% computed below. The percentages of part C are thus
    // shares of the full base and can be compared directly with PercentualMinimo.
    contexto.bases = {previsao, arrecadacao};

    // The exact share of each total, rounded once (15% of 8.609.545,10 is 1.291.431,765: ,77).
    const auto minimo = [](Dinheiro total) {
        // The percentage is passed as an amount with two decimals: 15 * 100 is 1500 cents, that is
        // 15,00 percent. Dropping the factor would apply 0,15 percent.
        return QVariant::fromValue(total.vezesPercentual(Dinheiro::deCentavos(PercentualMinimo * 100)));
    };
    const int linha = CDS.append();
    CDS.setValue(linha, QStringLiteral("ORDEM"), 1);
    CDS.setValue(linha, QStringLiteral("GRUPO"), QStringLiteral("APLICAÇÃO MÍNIMA CONSTITUCIONAL"));
    CDS.setValue(linha, QStringLiteral("COLUNA1"), QStringLiteral("Para o Exercício (Prev. Atualizada)"));
    CDS.setValue(linha, QStringLiteral("COLUNA2"), QStringLiteral("Até o Período (Arrecadação)"));
    CDS.setValue(linha, QStringLiteral("VALOR1"), minimo(previsao));
    CDS.setValue(linha, QStringLiteral("VALOR2"), minimo(arrecadacao));
}

// Appends one row per entry of LinhasDespesa and then the net row, which is accumulated along the
// way instead of being read back from the table.
void TEnsinoQ5::GeraQuadroC(mem::MemTable &CDS, ContextoExecucao &contexto)
{
    DefineColunasC(CDS);
    const mem::MemTable &q3 = intermediario(contexto, QStringLiteral("cdsQ3"), TEnsinoQ3::GeraQuadro);
    // These are the totals the last GeraQuadroB left on this context. Where a base is 0, the
    // percentages that depend on it stay empty while the amounts are still written.
    const BasesQuadro5 bases = contexto.bases;

    // The net expense: row 1 less each deduction, all exact amounts of cents.
    Despesas liquida{};
    bool primeira = true;
    for (const LinhaDespesa &d : LinhasDespesa()) {
        const Despesas valores = somaDespesas(q3, d.filtroDespesas);
        const int linha = novaLinhaC(CDS, d.ordem, d.subgrupo, d.titulo);
        // A deduction has no appropriation filter, so its DOTACAO and DOTACAO_PER stay unset
        // instead of showing 0.
        if (d.filtroDotacao) {
            const Dinheiro dotacao = q3.sum(QStringLiteral("ATUALIZADO"), texto(d.filtroDotacao));
            CDS.setValue(linha, QStringLiteral("DOTACAO"), QVariant::fromValue(dotacao));
            CDS.setValue(linha, QStringLiteral("DOTACAO_PER"), percentual(dotacao, bases.previsao));
        }
        escreveDespesas(CDS, linha, valores, bases.arrecadacao);
        // The first row is copied and later rows are subtracted, column by column. With PAGO at
        // 1.000,00, 150,00 and 50,00 the net goes 1.000,00, then 850,00, then 800,00.
        for (size_t i = 0; i < liquida.size(); ++i)
            liquida[i] = primeira ? valores[i] : liquida[i] - valores[i];
        primeira = false;
    }
    // The net percentage is computed from the net amount, not by subtracting the rounded
    // percentages above, which could differ in the last digit. The row shares ORDEM 2 with the
    // deductions and has no DOTACAO.
    escreveDespesas(CDS, novaLinhaC(CDS, 2, "DESPESA LÍQUIDA", TituloDespesaLiquida), liquida, bases.arrecadacao);
}
