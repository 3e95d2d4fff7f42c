/*
 * Walks the band stream once, moving a vertical position down the page and closing the page when
 * the next band would cross the body's bottom. startPage() sets the body's limits, place() copies
 * bands onto the page, and breakPage() joins two pages and repeats the headers of groups still
 * open. Texts that need the page count wait in a list until finish() resolves them. Pages and
 * waiting texts gather in members and finish() hands them over, so one object makes one document.
 */
#include "Paginator.h"

#include "BandRenderer.h"
#include "FontFaces.h"
#include "ReportLayout.h"
#include "SystemText.h"
#include "TextFit.h"
#include "TextMetrics.h"

namespace rpt
{

namespace
{

constexpr double kTolerance = 1e-6; // mm; keeps rounding from pushing an exact fit over

} // namespace

Paginator::Paginator(Report &run, const QDateTime &printedAt) : m_run(run), m_printedAt(printedAt)
{
}

Document Paginator::paginate(std::vector<StreamEntry> stream)
{
    m_stream = &stream;
    startPage(stream.empty() ? -1 : stream.front().band.row);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const StreamEntry &entry = stream[i];
        if (entry.kind == StreamEntry::Kind::GroupHeader) {
            placeGroupHeader(i);
            continue;
        }
        if (entry.band.visible) {
            // An empty page is never broken: a band taller than the body would only leave a blank
            // page behind and still not fit.
            if (m_flowOnPage && !fits(entry.band.height))
                breakPage(entry.band.row);
            place(entry.band, true);
        }
        // Closed after the footer is placed, so a break just before the footer still repeats its
        // group's header. Hidden footers close their group too; headers and footers must therefore
        // pair up and nest.
        if (entry.kind == StreamEntry::Kind::GroupFooter)
            m_openHeaders.pop_back();
    }
    finishPage();
    m_stream = nullptr;
    return finish();
}

Document Paginator::noDataPage()
{
    const NoDataPage &noData = m_run.noData;
    if (noData.printPageFrame) {
        startPage(-1);
    } else {
        // Without the frame no header or footer band is rendered, and the body runs from margin to
        // margin.
        m_pages.emplace_back();
        m_bodyTop = m_run.page.margins.top;
        m_bodyBottom = m_run.page.paper.height() - m_run.page.margins.bottom;
    }
    const Font font = installedFont(noData.style.font);
    const double height = lineHeight(font);
    TextItem message{QRectF(m_run.page.margins.left, (m_bodyTop + m_bodyBottom - height) / 2,
                            m_run.page.printableWidth(), height),
                     noData.message,
                     font,
                     noData.style.align,
                     false,
                     noData.style.color};
    fitText(message, false);
    m_pages.back().items.emplace_back(std::move(message));
    if (noData.printPageFrame)
        finishPage();
    return finish();
}

void Paginator::placeGroupHeader(std::size_t index)
{
    const StreamEntry &entry = (*m_stream)[index];
    const Group &group = m_run.groups[std::size_t(entry.level)];
    // With nothing flowed onto the page yet, the group already starts at the top and a break would
    // leave an empty page.
    if (m_flowOnPage) {
        if (group.startNewPage) {
            breakPage(entry.band.row);
        } else if (group.keepTogether) {
            const double height = groupHeight(index);
            const double emptyPage = m_bodyBottom - m_bodyTop - reprintedHeaderHeight();
            // Moves the group only if a new page can hold it. With a body of 250 mm and 20 mm of
            // repeated headers, a group of 230 mm moves; one of 240 mm would be split there as
            // well, so it starts here.
            if (!fits(height) && height <= emptyPage + kTolerance)
                breakPage(entry.band.row);
        }
    }
    // After a break above, m_flowOnPage is false, so the page is not broken twice.
    if (m_flowOnPage && entry.band.visible && !fits(headerRunHeight(index)))
        breakPage(entry.band.row);
    // Opened only after the breaks; otherwise breakPage() would repeat this header and it would
    // then be printed a second time.
    m_openHeaders.push_back(index);
    if (entry.band.visible)
        place(entry.band, true);
}

void Paginator::startPage(int row)
{
    m_pages.emplace_back();
    m_y = m_run.page.margins.top;
    place(renderBand(m_run.pageHeader, {m_run.data, row, std::nullopt}), false);
    m_bodyTop = m_y;
    // The footer's height is reserved up front, so flowing bands stop above it.
    m_bodyBottom = m_run.page.paper.height() - m_run.page.margins.bottom - m_run.pageFooter.height;
    m_flowOnPage = false;
}

void Paginator::finishPage()
{
    // The footer sits at the foot of the body however little the page holds.
    m_y = m_bodyBottom;
    // Rendered with the last row placed so far; on a page that placed no row this is still the one
    // from an earlier page.
    place(renderBand(m_run.pageFooter, {m_run.data, m_lastRow, std::nullopt}), false);
}

void Paginator::breakPage(int nextRow)
{
    finishPage();
    startPage(nextRow);
    // Outermost group first, the order in which they were opened. Placed as non-flow, so the page
    // still counts as empty and the next band cannot break it again.
    for (std::size_t index : m_openHeaders) {
        const StreamEntry &header = (*m_stream)[index];
        if (m_run.groups[std::size_t(header.level)].reprintHeader && header.band.visible)
            place(header.band, false);
    }
}

void Paginator::place(const PlacedBand &band, bool flow)
{
    Page &page = m_pages.back();
    // Pending texts index into their band and are shifted to the page: with 12 items already
    // there, item 3 of the band becomes item 15.
    const std::size_t base = page.items.size();
    const QPointF offset(m_run.page.margins.left, m_y);
    // Copied, not moved: a header band is placed again on each page that repeats it.
    for (Item item : band.items) {
        translate(item, offset);
        page.items.push_back(std::move(item));
    }
    for (const PendingText &text : band.pending)
        m_pending.push_back({m_pages.size() - 1, PendingText{base + text.item, text.value}});
    m_y += band.height;
    // A band with no height and no items leaves the page counting as empty.
    if (flow && (band.height > 0.0 || !band.items.empty())) {
        m_flowOnPage = true;
        // Bands without a row (-1) keep the last real row for the page footer.
        if (band.row >= 0)
            m_lastRow = band.row;
    }
}

bool Paginator::fits(double height) const
{
    return m_y + height <= m_bodyBottom + kTolerance;
}

double Paginator::reprintedHeaderHeight() const
{
    double height = 0.0;
    for (std::size_t index : m_openHeaders) {
        const StreamEntry &header = (*m_stream)[index];
        if (m_run.groups[std::size_t(header.level)].reprintHeader && header.band.visible)
            height += header.band.height;
    }
    return height;
}

double Paginator::groupHeight(std::size_t header) const
{
    double height = 0.0;
    // Runs from the header up to, but not including, groupEnd; hidden bands take no space.
    for (std::size_t i = header; i < (*m_stream)[header].groupEnd; ++i) {
        if ((*m_stream)[i].band.visible)
            height += (*m_stream)[i].band.height;
    }
    return height;
}

// A header with the headers right after it and the first band they introduce.
double Paginator::headerRunHeight(std::size_t header) const
{
    // Headers of 8 and 6 mm followed by a 5 mm band need 19 mm. The first band that is not a
    // header ends the run, even when hidden.
    double height = 0.0;
    for (std::size_t i = header; i < m_stream->size(); ++i) {
        const StreamEntry &entry = (*m_stream)[i];
        if (entry.band.visible)
            height += entry.band.height;
        if (entry.kind != StreamEntry::Kind::GroupHeader)
            break;
    }
    return height;
}

Document Paginator::finish()
{
    Document document{m_run.documentTitle, m_run.page.paper, std::move(m_pages)};
    const int pageCount = int(document.pages.size());
    for (const auto &[page, text] : m_pending) {
        // A pending index must point at a text item; std::get throws for any other kind.
        auto &item = std::get<TextItem>(document.pages[page].items[text.item]);
        item.text = systemText(text.value, int(page) + 1, pageCount, m_printedAt);
        // Fitted only now, because the final wording depends on the page number and count.
        fitText(item, true);
    }
    return document;
}

} // namespace rpt
