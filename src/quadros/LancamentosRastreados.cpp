/*
 * Keeps journal lines in a memory table whose leading columns follow one shared list of names,
 * with an origin and an amount after them. That list fixes positions: the append step copies by
 * index, and the total finds the amount from the list's size. The table must therefore be defined
 * before lines are appended, and a new journal column has to enter the list and the definition at
 * the same place.
 */
#include "LancamentosRastreados.h"

#include <QDateTime>
#include <cmath>

namespace LancamentosRastreados
{

const QStringList &ColunasDiario()
{
    static const QStringList colunas = {
        QStringLiteral("BALCO"),    QStringLiteral("CODRE"),       QStringLiteral("DATAE"),
        QStringLiteral("IE"),       QStringLiteral("DEBIT"),       QStringLiteral("CREDI"),
        QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"),    QStringLiteral("VINCODIGO"),
        QStringLiteral("CDFUNCAO"), QStringLiteral("CDSUBFUNCAO"), QStringLiteral("CDCATEC"),
        QStringLiteral("FICHA_DES"), QStringLiteral("PKEMP")};
    return colunas;
}

void DefineColunas(mem::MemTable &tabela)
{
    // A table that already has columns keeps them, so the call can be repeated.
    if (tabela.hasDefinitions())
        return;
    using mem::ColumnType;
    tabela.define({{QStringLiteral("BALCO"), ColumnType::Text, 18},
                   {QStringLiteral("CODRE"), ColumnType::Text, 20},
                   {QStringLiteral("DATAE"), ColumnType::Text, 19},
                   {QStringLiteral("IE"), ColumnType::Integer},
                   {QStringLiteral("DEBIT"), ColumnType::Float},
                   {QStringLiteral("CREDI"), ColumnType::Float},
                   {QStringLiteral("FONGRUPO"), ColumnType::Text, 3},
                   {QStringLiteral("VINGRUPO"), ColumnType::Text, 3},
                   {QStringLiteral("VINCODIGO"), ColumnType::Text, 3},
                   {QStringLiteral("CDFUNCAO"), ColumnType::Text, 2},
                   {QStringLiteral("CDSUBFUNCAO"), ColumnType::Text, 3},
                   {QStringLiteral("CDCATEC"), ColumnType::Text, 13},
                   {QStringLiteral("FICHA_DES"), ColumnType::Integer},
                   {QStringLiteral("PKEMP"), ColumnType::Integer},
                   {QStringLiteral("ORIGEM"), ColumnType::Text, 160},
                   {QStringLiteral("VALOR"), ColumnType::Float}});
}

void Acrescenta(mem::MemTable &tabela, const fb::Row &linha, int primeiraColuna, const QString &origem, double valor)
{
    static const int datae = int(ColunasDiario().indexOf(QStringLiteral("DATAE")));
    const int r = tabela.append();
    const int colunas = int(ColunasDiario().size());
    for (int c = 0; c < colunas; ++c) {
        const QVariant &v = linha[size_t(primeiraColuna + c)];
        // The column is declared as text of 19 characters, the length of 2024-03-31T00:00:00. A
        // null date takes the other branch and is stored as it came.
        if (c == datae && !v.isNull())
            tabela.setValue(r, c, v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        else
            tabela.setValue(r, c, v);
    }
    tabela.setValue(r, colunas, origem);
    tabela.setValue(r, colunas + 1, valor);
}

double Total(const mem::MemTable &tabela)
{
    const int valor = int(ColunasDiario().size()) + 1;
    // Each amount is rounded to whole cents before it is added, so binary fractions do not build
    // up: 0.10 and 0.20 add as 10 + 20 = 30 and give 0.30.
    qint64 centavos = 0;
    for (int r = 0; r < tabela.rowCount(); ++r)
        centavos += std::llround(tabela.value(r, valor).toDouble() * 100.0);
    return double(centavos) / 100.0;
}

} // namespace LancamentosRastreados
