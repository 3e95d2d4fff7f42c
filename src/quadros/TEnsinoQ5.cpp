#include "TEnsinoQ5.h"

#include "Arredonda.h"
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
const char *const kF4 = "   ((FONGRUPO='01' OR FONGRUPO='03' OR FONGRUPO ='04') AND (VINGRUPO LIKE '3%') "
                        "AND NOT(VINGRUPO = '311') AND NOT(VINGRUPO = '312') AND NOT(VINGRUPO = '320') "
                        "AND NOT(VINGRUPO = '330') AND NOT(VINGRUPO = '340') AND NOT(VINGRUPO = '351') "
                        "AND NOT(VINGRUPO = '361') AND ((CATEC = '3.1.90.03*') OR (CATEC = '3.1.90.05.27*') "
                        "OR (CATEC = '3.1.91.91.10*') OR (CATEC = '3.1.91.91.16*') OR (CATEC = '3.1.91.91.30*') "
                        "OR (CATEC = '3.1.90.91.36*') OR (CATEC = '3.1.90.91.47') OR (CATEC = '3.1.90.91.54') "
                        "OR (CATEC = '3.1.90.91.57') OR (CATEC = '3.1.91.91.59'))) ";

struct LinhaReceita
{
    const char *filtro; // selects one subtotal row of Quadro 1 by SEQ
    int ordem;
    const char *titulo;
};

const LinhaReceita kLinhasReceita[] = {
    {"SEQ = 0002", 1, "Próprias"},
    {"SEQ = 0031", 2, "Transferências da União"},
    {"SEQ = 0040", 2, "Transferências do Estado"},
};

const char *const kTotalReceitas = "SEQ = 0050";

struct LinhaDeducao
{
    const char *filtro;
    const char *titulo;
};

const LinhaDeducao kDeducoes[] = {
    {kF3, "(-) Despesas com Aposentadoras - (3190.01)"},
    {kF4, "(-) Despesas com Pensões - (3190.03)"},
};

// Expense columns of cdsQ5C, each beside its percentage column.
const std::array<const char *, 3> kDespesas = {"EMPENHADO", "LIQUIDADO", "PAGO"};
using Despesas = std::array<double, 3>;

QString texto(const char *s)
{
    return QString::fromUtf8(s);
}

// A share of the base in percent, missing when the base is 0.
QVariant percentual(double valor, double base)
{
    return base != 0.0 ? QVariant(Arredonda(valor / base * 100, 2)) : QVariant();
}

mem::MemTable quadro1(ConsultaClasse &cdsClasse)
{
    TEnsinoQ1::parametros = TEnsinoQ5::parametros;
    mem::MemTable q1;
    TEnsinoQ1::GeraQuadro(q1, cdsClasse);
    return q1;
}

Despesas somaDespesas(const mem::MemTable &q3, const char *filtro)
{
    Despesas soma{};
    for (size_t i = 0; i < kDespesas.size(); ++i)
        soma[i] = q3.sum(texto(kDespesas[i]), texto(filtro));
    return soma;
}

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

// Each amount rounded, its percentage of the collected base from the amount as given.
void escreveDespesas(mem::MemTable &CDS, int linha, const Despesas &valores, double baseArrecadacao)
{
    for (size_t i = 0; i < kDespesas.size(); ++i) {
        const QString coluna = texto(kDespesas[i]);
        CDS.setValue(linha, coluna, Arredonda(valores[i], 2));
        CDS.setValue(linha, coluna + QStringLiteral("_PER"), percentual(valores[i], baseArrecadacao));
    }
}

} // namespace

std::vector<TEnsinoQ5::Parcela> TEnsinoQ5::ParcelasA(int linha)
{
    if (linha < 0 || linha >= int(std::size(kLinhasReceita)))
        return {};
    return {{texto(kLinhasReceita[linha].filtro), 1}};
}

QString TEnsinoQ5::ColunaQuadro1(const QString &colunaA)
{
    return colunaA == QLatin1String("VALOR1") ? QStringLiteral("PREV_ATUAL") : QStringLiteral("ACUMULADO");
}

std::vector<TEnsinoQ5::Parcela> TEnsinoQ5::ParcelasC(int linha, const QString &coluna)
{
    if (coluna == QLatin1String("DOTACAO"))
        return linha == 0 ? std::vector<Parcela>{{texto(kF1), 1}} : std::vector<Parcela>{};
    // Row 1 the expenses, rows 2 and 3 the deductions, row 4 the first less the other two.
    std::vector<Parcela> parcelas;
    if (linha == 0 || linha == 3)
        parcelas.push_back({texto(kF2), 1});
    for (size_t d = 0; d < std::size(kDeducoes); ++d)
        if (linha == int(d) + 1 || linha == 3)
            parcelas.push_back({texto(kDeducoes[d].filtro), linha == 3 ? -1 : 1});
    return parcelas;
}

QString TEnsinoQ5::ColunaQuadro3(const QString &colunaC)
{
    return colunaC == QLatin1String("DOTACAO") ? QStringLiteral("ATUALIZADO") : colunaC;
}

void TEnsinoQ5::DefineColunasA(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("SUBGRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("VALOR1"), mem::ColumnType::Float},
                    {QStringLiteral("VALOR2"), mem::ColumnType::Float}});
}

void TEnsinoQ5::DefineColunasB(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 80},
                    {QStringLiteral("COLUNA1"), mem::ColumnType::Text, 80},
                    {QStringLiteral("COLUNA2"), mem::ColumnType::Text, 80},
                    {QStringLiteral("VALOR1"), mem::ColumnType::Float},
                    {QStringLiteral("VALOR2"), mem::ColumnType::Float}});
}

void TEnsinoQ5::DefineColunasC(mem::MemTable &CDS)
{
    if (!CDS.hasDefinitions())
        CDS.define({{QStringLiteral("QUADRO"), mem::ColumnType::Integer},
                    {QStringLiteral("ORDEM"), mem::ColumnType::Integer},
                    {QStringLiteral("GRUPO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("SUBGRUPO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("TITULO"), mem::ColumnType::Text, 255},
                    {QStringLiteral("DOTACAO"), mem::ColumnType::Float},
                    {QStringLiteral("DOTACAO_PER"), mem::ColumnType::Float},
                    {QStringLiteral("EMPENHADO"), mem::ColumnType::Float},
                    {QStringLiteral("EMPENHADO_PER"), mem::ColumnType::Float},
                    {QStringLiteral("LIQUIDADO"), mem::ColumnType::Float},
                    {QStringLiteral("LIQUIDADO_PER"), mem::ColumnType::Float},
                    {QStringLiteral("PAGO"), mem::ColumnType::Float},
                    {QStringLiteral("PAGO_PER"), mem::ColumnType::Float}});
}

void TEnsinoQ5::GeraQuadro(mem::MemTable &A, mem::MemTable &B, mem::MemTable &C, ConsultaClasse &cdsClasse)
{
    mem::MemTable q1 = quadro1(cdsClasse);
    GeraQuadroA(A, q1);
    // The reference run issues Quadro 1's statements again for B; same period, same tables.
    if (parametros.instrucoes == Instrucoes::Especificadas)
        q1 = quadro1(cdsClasse);
    GeraQuadroB(B, q1);
    GeraQuadroC(C, cdsClasse);
}

void TEnsinoQ5::GeraQuadroA(mem::MemTable &CDS, const mem::MemTable &q1)
{
    DefineColunasA(CDS);

    for (const LinhaReceita &r : kLinhasReceita) {
        const int linha = CDS.append();
        CDS.setValue(linha, QStringLiteral("ORDEM"), r.ordem);
        CDS.setValue(linha, QStringLiteral("GRUPO"), QStringLiteral("RECEITAS DE IMPOSTOS"));
        CDS.setValue(linha, QStringLiteral("SUBGRUPO"), QStringLiteral("RECEITAS"));
        CDS.setValue(linha, QStringLiteral("TITULO"), texto(r.titulo));
        CDS.setValue(linha, QStringLiteral("VALOR1"),
                     Arredonda(q1.sum(QStringLiteral("PREV_ATUAL"), texto(r.filtro)), 2));
        CDS.setValue(linha, QStringLiteral("VALOR2"),
                     Arredonda(q1.sum(QStringLiteral("ACUMULADO"), texto(r.filtro)), 2));
    }
}

void TEnsinoQ5::GeraQuadroB(mem::MemTable &CDS, const mem::MemTable &q1)
{
    DefineColunasB(CDS);

    const double previsao = q1.sum(QStringLiteral("PREV_ATUAL"), texto(kTotalReceitas));
    const double arrecadacao = q1.sum(QStringLiteral("ACUMULADO"), texto(kTotalReceitas));
    BasePrevisao = Arredonda(previsao, 2);
    BaseArrecadacao = Arredonda(arrecadacao, 2);

    // 15% of the unrounded totals: times 15 first, then over 100.
    const auto minimo = [](double total) { return total != 0.0 ? Arredonda(total * 15 / 100, 2) : 0.0; };
    const int linha = CDS.append();
    CDS.setValue(linha, QStringLiteral("ORDEM"), 1);
    CDS.setValue(linha, QStringLiteral("GRUPO"), QStringLiteral("APLICAÇÃO MÍNIMA CONSTITUCIONAL"));
    CDS.setValue(linha, QStringLiteral("COLUNA1"), QStringLiteral("Para o Exercício (Prev. Atualizada)"));
    CDS.setValue(linha, QStringLiteral("COLUNA2"), QStringLiteral("Até o Período (Arrecadação)"));
    CDS.setValue(linha, QStringLiteral("VALOR1"), minimo(previsao));
    CDS.setValue(linha, QStringLiteral("VALOR2"), minimo(arrecadacao));
}

void TEnsinoQ5::GeraQuadroC(mem::MemTable &CDS, ConsultaClasse &cdsClasse)
{
    DefineColunasC(CDS);

    TEnsinoQ3::parametros = parametros;
    mem::MemTable q3;
    TEnsinoQ3::GeraQuadro(q3, cdsClasse);

    const double dotacao = q3.sum(QStringLiteral("ATUALIZADO"), texto(kF1));
    const Despesas total = somaDespesas(q3, kF2);
    const int linha = novaLinhaC(CDS, 1, "DESPESAS", "DESP. TOTAL C/ REC. PRÓPRIOS");
    CDS.setValue(linha, QStringLiteral("DOTACAO"), Arredonda(dotacao, 2));
    CDS.setValue(linha, QStringLiteral("DOTACAO_PER"), percentual(dotacao, BasePrevisao));
    escreveDespesas(CDS, linha, total, BaseArrecadacao);

    // The net expense starts from row 1 rounded; each deduction enters unrounded and every
    // difference is rounded again.
    Despesas liquida;
    for (size_t i = 0; i < liquida.size(); ++i)
        liquida[i] = Arredonda(total[i], 2);
    for (const LinhaDeducao &d : kDeducoes) {
        const Despesas deducao = somaDespesas(q3, d.filtro);
        escreveDespesas(CDS, novaLinhaC(CDS, 2, "DEDUÇÕES", d.titulo), deducao, BaseArrecadacao);
        for (size_t i = 0; i < liquida.size(); ++i)
            liquida[i] = Arredonda(liquida[i] - deducao[i], 2);
    }
    escreveDespesas(CDS, novaLinhaC(CDS, 2, "DESPESA LÍQUIDA", "DESPESA LÍQUIDA DA SAÚDE"), liquida, BaseArrecadacao);
}
