#pragma once

#include <QString>
#include <QVariant>

namespace rpt
{

struct Band;
struct Element;
class DataSource;

// What a band hook sees: the band about to print and the row it prints for (the group's
// first row for a group header, its last row for a group footer).
class BandContext
{
public:
    BandContext(Band &band, const DataSource *data, int row);

    int row() const { return m_row; }
    // Value of a field of the current row; null when the band has no current row.
    QVariant value(const QString &field) const;
    Band &band() { return m_band; }
    Element &element(const QString &name);
    void setVisible(bool visible);

private:
    Band &m_band;
    const DataSource *m_data;
    int m_row;
};

} // namespace rpt
