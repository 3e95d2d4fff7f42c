/*
 * Turns a report into a document by paginating the band stream of a private copy, or yields the
 * message page when there is no source or no row.
 */
#include "ReportRenderer.h"

#include "BandStream.h"
#include "DataSource.h"
#include "HeapPad.h"
#include "Paginator.h"
#include "ReportLayout.h"

namespace rpt
{

Document render(const Report &report, const RenderOptions &options)
{
    keepHeapPad();
    Report run = report;
    Paginator paginator(run, options.printedAt);
    if (!run.data || run.data->rowCount() == 0)
        return paginator.noDataPage();
    return paginator.paginate(buildStream(run));
}

} // namespace rpt
