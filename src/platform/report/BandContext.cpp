/*
 * Gives a band's hook access to its row and its changeable band.
 */
#include "BandContext.h"

#include "DataSource.h"
#include "ReportBand.h"

namespace rpt
{

BandContext::BandContext(Band &band, const DataSource *data, int row)
    : m_band(band), m_data(data), m_row(row)
{
}

QVariant BandContext::value(const QString &field) const
{
    // Row -1, or row 0 of an empty source, gives null without reaching the source.
    if (!m_data || m_row < 0 || m_row >= m_data->rowCount())
        return {};
    return m_data->value(m_row, field);
}

Element &BandContext::element(const QString &name)
{
    return m_band.element(name);
}

void BandContext::setVisible(bool visible)
{
    m_band.visible = visible;
}

} // namespace rpt
