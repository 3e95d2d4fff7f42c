#pragma once

#include "DataSource.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace rpt
{

// Rows held in memory, for small records (the client record, a logo) and for tests.
class ListDataSource : public DataSource
{
public:
    explicit ListDataSource(QStringList fields, std::vector<std::vector<QVariant>> rows = {});

    void addRow(std::vector<QVariant> row);

    int rowCount() const override;
    // Throws ReportError for a field the source does not have.
    QVariant value(int row, const QString &field) const override;

private:
    QStringList m_fields;
    QHash<QString, int> m_columns; // field name as given and upper-cased -> column
    std::vector<std::vector<QVariant>> m_rows;
};

} // namespace rpt
