/*
 * Puts into words the position of a printed figure, given as a table name, a column and a
 * half-open range of rows (primeira included, fim excluded). The row title comes from the table's
 * descriptive fields, compared row by row when the figure is a sum; the heading comes from a fixed
 * list. The explanation for percentages reuses that heading lookup. Names not listed fall back to
 * a default instead of failing: the TITULO field for a table, the column's own name for a heading.
 */
#include "FiguraImpressa.h"

#include "CelulaQuadro.h"

#include <QStringList>
#include <vector>

namespace {

// The fields that describe a row of each table, in the order the report groups them; each entry
// is printed together (a code and its name).
const std::vector<QStringList> &camposDaLinha(const QString &tabela)
{
    static const std::vector<QStringList> q1 = {{QStringLiteral("TITULO")}};
    static const std::vector<QStringList> q2 = {
        {QStringLiteral("TITULO")},
        {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
        {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME")},
        {QStringLiteral("CODRE"), QStringLiteral("NOMRE")}};
    static const std::vector<QStringList> q3 = {
        {QStringLiteral("TITULO")},
        {QStringLiteral("SUBFUNCAO"), QStringLiteral("FUNCAONOME")},
        {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
        {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME")},
        {QStringLiteral("CATEC"), QStringLiteral("NOME")}};
    static const std::vector<QStringList> q5 = {{QStringLiteral("TITULO")}};
    static const std::vector<QStringList> q5b = {{QStringLiteral("GRUPO")}};
    if (tabela == QLatin1String("cdsQ2"))
        return q2;
    if (tabela == QLatin1String("cdsQ3"))
        return q3;
    if (tabela == QLatin1String("cdsQ5B"))
        return q5b;
    // q5 serves cdsQ5A, cdsQ5C and any name not tested above.
    return tabela == QLatin1String("cdsQ1") ? q1 : q5;
}

// The fields' texts joined as the report prints them: codes, then " - " and the name.
QString texto(const mem::MemTable &t, int linha, const QStringList &campos)
{
    // Blank parts are dropped before joining, so no stray separator appears. Codes "110" and "000"
    // with the name "GERAL" give "110 000 - GERAL"; a name without codes stands alone.
    QStringList partes;
    for (const QString &c : campos) {
        const QString v = t.value(linha, c).toString().trimmed();
        if (!v.isEmpty())
            partes << v;
    }
    // Also covers the empty list, on which last() below must not be called.
    if (partes.size() < 2)
        return partes.join(QString());
    return partes.mid(0, partes.size() - 1).join(QLatin1Char(' ')) + QStringLiteral(" - ") + partes.last();
}

} // namespace

QString TituloDaFigura(const mem::MemTable &tabela, const FiguraQuadro &figura)
{
    const std::vector<QStringList> &campos = camposDaLinha(figura.tabela);
    // Tested before the whole-table case, so the only row of a one-row table is called by its own
    // title and not "Total".
    if (figura.fim - figura.primeira == 1) {
        QStringList partes;
        for (const QStringList &c : campos) {
            const QString t = texto(tabela, figura.primeira, c);
            // Two groupings may carry the same text; it is then named once.
            if (!t.isEmpty() && !partes.contains(t))
                partes << t;
        }
        return partes.join(QStringLiteral(" / "));
    }
    if (figura.primeira == 0 && figura.fim == tabela.rowCount())
        return QStringLiteral("Total");
    // What every row of the sum shares, from the outermost grouping in.
    QStringList comuns;
    for (const QStringList &c : campos) {
        const QString primeiro = texto(tabela, figura.primeira, c);
        bool igual = true;
        // Stops at the first row that differs; the first row is the reference, so comparison
        // starts at the one after it.
        for (int r = figura.primeira + 1; r < figura.fim && igual; ++r)
            igual = texto(tabela, r, c) == primeiro;
        // Deeper levels are not tried once one differs, since an equal code under two different
        // groups would not describe the sum. Rows sharing TITULO and FONGRUPO but not VINGRUPO are
        // named by the first two only. A shared but blank level adds nothing and lets the search
        // go on.
        if (!igual)
            break;
        if (!primeiro.isEmpty())
            comuns << primeiro;
    }
    return QStringLiteral("Soma: ") + comuns.join(QStringLiteral(" / "));
}

QString CabecalhoDaColuna(const QString &tabela, const QString &coluna)
{
    struct Cabecalho
    {
        const char *tabela; // null: any table
        const char *coluna;
        const char *texto;
    };
    // The first match wins, so an entry with a null table hides any later one for the same column.
    // EMPENHADO is worded differently in cdsQ3 and cdsQ5C, so its entries must name their table.
    static const Cabecalho cabecalhos[] = {
        {nullptr, "PREV_INICIAL", "Previsão Inicial do Exercício"},
        {nullptr, "PREV_ATUAL", "Previsão Atualizada do Exercício"},
        {nullptr, "ACUMULADO", "Arrecadação até o Período"},
        {nullptr, "INICIAL", "Dotação Inicial"},
        {"cdsQ3", "ATUALIZADO", "Dotação Atualizada"},
        {"cdsQ3", "EMPENHADO", "Despesa Empenhada"},
        {"cdsQ3", "LIQUIDADO", "Despesa Liquidada"},
        {"cdsQ3", "PAGO", "Despesa Paga"},
        {"cdsQ5A", "VALOR1", "Previsão Atualizada"},
        {"cdsQ5A", "VALOR2", "Arrecadação até o Período"},
        {"cdsQ5B", "VALOR1", "Para o Exercício (Prev. Atualizada)"},
        {"cdsQ5B", "VALOR2", "Até o Período (Arrecadação)"},
        {"cdsQ5C", "DOTACAO", "Dotação Atualizada (para o Exercício)"},
        {"cdsQ5C", "EMPENHADO", "Despesa Empenhada (até o Período)"},
        {"cdsQ5C", "LIQUIDADO", "Despesa Liquidada (até o Período)"},
        {"cdsQ5C", "PAGO", "Despesa Paga (até o Período)"},
    };
    // The null test comes first, so the table name is compared only when there is one. Comparison
    // is case-sensitive.
    for (const Cabecalho &c : cabecalhos)
        if ((!c.tabela || tabela == QLatin1String(c.tabela)) && coluna == QLatin1String(c.coluna))
            return QString::fromUtf8(c.texto);
    return coluna;
}

QString MotivoSemLancamentos(const QString &tabela, const QString &coluna)
{
    if (!ColunaPercentual(coluna))
        return {};
    // Only "%1" is a place marker for arg(); the "%" in parentheses has no digit after it and is
    // printed as it stands. The heading filled in is that of the column ColunaDoPercentual
    // returns.
    return QStringLiteral("O percentual (%) da coluna \"%1\" é calculado de valores do quadro, não é uma soma de "
                          "lançamentos: dê um duplo clique nos valores de que ele é calculado.")
        .arg(CabecalhoDaColuna(tabela, ColunaDoPercentual(coluna)));
}
