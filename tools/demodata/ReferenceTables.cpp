/*
 * Copies the catalog's lists into the lookup tables, one batch per table, each flushed before the
 * next begins. Everything runs in the caller's transaction and nothing is committed here. Values
 * are matched to columns by position, so a column list and its row must keep the same order.
 */
#include "ReferenceTables.h"

#include "BatchInsert.h"
#include "DemoCatalog.h"

namespace demo {
namespace {

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Serves the tables that hold just a code and its name; `columns` must name the code first.
void writeCodeNames(fb::Transaction &transaction, const QString &table, const QStringList &columns,
                    const std::vector<catalog::CodeName> &rows)
{
    BatchInsert insert(transaction, table, columns);
    for (const catalog::CodeName &row : rows)
        insert.add({row.code, row.name});
    insert.flush();
}

} // namespace

void ReferenceTables::write(fb::Transaction &transaction)
{
    BatchInsert revenueTable(transaction, QStringLiteral("RECTAB"),
                             {QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("CODRENUMERO")});
    for (const catalog::RevenueTableRow &row : catalog::revenueTable())
        revenueTable.add({row.codre, row.nomre, orNull(row.codrenumero)});
    revenueTable.flush();

    writeCodeNames(transaction, QStringLiteral("FONGRUPO"), {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
                   catalog::sourceGroups());
    writeCodeNames(transaction, QStringLiteral("TABSUBFUNCAO"), {QStringLiteral("SUBFUNCAO"), QStringLiteral("NOME")},
                   catalog::subfunctions());
    writeCodeNames(transaction, QStringLiteral("TABCATEC"), {QStringLiteral("CATEC"), QStringLiteral("NOME")},
                   catalog::categories());

    // Three columns, so writeCodeNames() does not fit: the group is stored beside the code.
    BatchInsert earmarks(transaction, QStringLiteral("VINCODIGO"),
                         {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME")});
    for (const catalog::EarmarkName &row : catalog::earmarks())
        earmarks.add({row.vingrupo, row.vincodigo, row.name});
    earmarks.flush();

    BatchInsert budget(transaction, QStringLiteral("DESDIS"),
                       {QStringLiteral("FICHA"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                        QStringLiteral("CATEC"), QStringLiteral("MODALIDADE")});
    // These are the budget lines that RandomEntries draws its commitments from, so both sides
    // follow the same catalog.
    for (const catalog::BudgetLine &line : catalog::budgetLines())
        budget.add({line.ficha, line.funcao, line.subfuncao, line.catec, line.modalidade});
    budget.flush();
}

} // namespace demo
