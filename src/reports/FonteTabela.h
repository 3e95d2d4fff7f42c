#pragma once

#include "DataSource.h"
#include "MemTable.h"

#include <QHash>

// A result table offered to a report (the pipeline "Dados"): its rows in the table's current
// order, its fields by name. The table is not owned and is read as it is when the report runs.
class FonteTabela : public rpt::DataSource
{
public:
    explicit FonteTabela(const mem::MemTable &tabela) : m_tabela(tabela) {}

    int rowCount() const override { return m_tabela.rowCount(); }
    // Throws rpt::ReportError for a field the table does not have.
    QVariant value(int row, const QString &field) const override;

private:
    const mem::MemTable &m_tabela;
    mutable QHash<QString, int> m_colunas; // field name as the layout writes it -> column
};
