#pragma once

#include <QString>
#include <QVariant>

namespace rpt
{

// What the engine reads rows from. The engine never owns a source: whoever builds the layout
// keeps it alive until the document is rendered. A missing value is a null QVariant.
class DataSource
{
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, const QString &field) const = 0;
};

} // namespace rpt
