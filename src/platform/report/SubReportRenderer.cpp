/*
 * Runs a sub-report's band stream and piles the visible bands into one, with no page breaks.
 * Hidden bands take no height.
 */
#include "SubReportRenderer.h"

#include "BandStream.h"
#include "DataSource.h"
#include "ReportLayout.h"

namespace rpt
{

PlacedBand renderSubReport(const Report &report)
{
    PlacedBand stacked;
    if (!report.data || report.data->rowCount() == 0)
        return stacked;
    Report run = report; // hooks change the run's own copy
    for (const StreamEntry &entry : buildStream(run)) {
        if (!entry.band.visible)
            continue;
        // The height so far is the next band's top, so it grows after the append: bands of 5 and 8
        // mm land at 0 and 5, total 13.
        stacked.append(entry.band, QPointF(0.0, stacked.height));
        stacked.height += entry.band.height;
    }
    return stacked;
}

} // namespace rpt
