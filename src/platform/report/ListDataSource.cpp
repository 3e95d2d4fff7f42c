/*
 * Keeps rows as plain value vectors and finds a cell by turning the field name into a column
 * index. Every row passes through addRow, which holds them all to the field count that value()
 * relies on.
 */
#include "ListDataSource.h"

#include "ReportError.h"

namespace rpt
{

ListDataSource::ListDataSource(QStringList fields, std::vector<std::vector<QVariant>> rows)
    : m_fields(std::move(fields))
{
    // With fields "nome" and "NOME", the second takes over the upper-cased key: "nome" gives
    // column 0, "NOME" and "Nome" give column 1.
    for (int column = 0; column < m_fields.size(); ++column) {
        m_columns.insert(m_fields[column], column);
        m_columns.insert(m_fields[column].toUpper(), column);
    }
    for (auto &row : rows)
        addRow(std::move(row));
}

void ListDataSource::addRow(std::vector<QVariant> row)
{
    if (row.size() != std::size_t(m_fields.size()))
        throw ReportError(QStringLiteral("Linha com %1 valores para %2 campos.")
                              .arg(row.size())
                              .arg(m_fields.size()));
    m_rows.push_back(std::move(row));
}

int ListDataSource::rowCount() const
{
    return int(m_rows.size());
}

QVariant ListDataSource::value(int row, const QString &field) const
{
    int column = m_columns.value(field, -1);
    if (column < 0)
        column = m_columns.value(field.toUpper(), -1);
    if (column < 0)
        throw ReportError(
            QStringLiteral("Campo \"%1\" inexistente na fonte de dados do relatório.").arg(field));
    // A row out of range throws std::out_of_range, not ReportError; a negative one becomes a huge
    // index and ends the same way.
    return m_rows.at(std::size_t(row)).at(std::size_t(column));
}

} // namespace rpt
