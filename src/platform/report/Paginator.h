#pragma once

#include "BandStream.h"
#include "ReportDocument.h"

#include <QDateTime>

namespace rpt
{

struct Report;

// Gives the band stream its pages: page header and footer on every page, page breaks where a
// band does not fit, groups that start a new page or keep together, group headers printed
// again on following pages, and a group header never left alone at the foot of a page. Page
// numbers and counts are filled in once every page exists. A band taller than a page's body
// starts a page and runs over its foot: there is nowhere else to put it.
class Paginator
{
public:
    Paginator(Report &run, const QDateTime &printedAt);

    Document paginate(std::vector<StreamEntry> stream);
    // The page printed when there are no rows.
    Document noDataPage();

private:
    void startPage(int row);
    void finishPage();
    void breakPage(int nextRow);
    void place(const PlacedBand &band, bool flow);
    bool fits(double height) const;
    double reprintedHeaderHeight() const;
    double groupHeight(std::size_t header) const;
    double headerRunHeight(std::size_t header) const;
    void placeGroupHeader(std::size_t index);
    Document finish();

    Report &m_run;
    QDateTime m_printedAt;
    const std::vector<StreamEntry> *m_stream = nullptr;
    std::vector<Page> m_pages;
    std::vector<std::pair<std::size_t, PendingText>> m_pending; // page index, text
    std::vector<std::size_t> m_openHeaders;                     // stream indices
    double m_bodyTop = 0.0;
    double m_bodyBottom = 0.0;
    double m_y = 0.0;
    bool m_flowOnPage = false; // a non-empty band other than a reprinted header is on the page
    int m_lastRow = -1;
};

} // namespace rpt
