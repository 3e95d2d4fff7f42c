/*
 * Flattens a report into a list of rendered bands. StreamBuilder adds the title, descends through
 * the group levels with addLevel, and ends with the summary. Each add renders its band at once, so
 * hooks run in list order.
 */
#include "BandStream.h"

#include "BandRenderer.h"
#include "DataSource.h"
#include "ReportError.h"
#include "ReportLayout.h"

namespace rpt
{

namespace
{

class StreamBuilder
{
public:
    explicit StreamBuilder(Report &run) : m_run(run), m_data(*run.data) {}

    std::vector<StreamEntry> build()
    {
        const RowRange all{0, m_data.rowCount()};
        add(StreamEntry::Kind::Title, m_run.title, {&m_data, all.first, all});
        addLevel(0, all);
        // Without rows, end - 1 is -1, which means no current row.
        add(StreamEntry::Kind::Summary, m_run.summary, {&m_data, all.end - 1, all});
        // Moves the list out, so build() serves one call per builder.
        return std::move(m_entries);
    }

private:
    void addLevel(std::size_t level, RowRange rows)
    {
        // Past the last group level the rows print as details, without sumRows; a report without
        // groups gets here at once.
        if (level == m_run.groups.size()) {
            for (int row = rows.first; row < rows.end; ++row)
                add(StreamEntry::Kind::Detail, m_run.detail, {&m_data, row, std::nullopt});
            return;
        }
        Group &group = m_run.groups[level];
        if (group.field.isEmpty())
            throw ReportError(
                QStringLiteral("Grupo %1 do relatório sem campo de quebra.").arg(level + 1));
        for (const RowRange &run : splitRuns(m_data, group.field, rows)) {
            // An index, not a reference, since later additions may reallocate the vector. With the
            // header at 1, two details and the footer at 4, groupEnd becomes 5.
            const std::size_t header = m_entries.size();
            add(StreamEntry::Kind::GroupHeader, group.header, {&m_data, run.first, run}, level);
            addLevel(level + 1, run);
            add(StreamEntry::Kind::GroupFooter, group.footer, {&m_data, run.end - 1, run}, level);
            m_entries[header].groupEnd = m_entries.size();
        }
    }

    void add(StreamEntry::Kind kind, Band &band, const BandScope &scope, std::size_t level = 0)
    {
        const bool grouped =
            kind == StreamEntry::Kind::GroupHeader || kind == StreamEntry::Kind::GroupFooter;
        m_entries.push_back({kind, renderBand(band, scope), grouped ? int(level) : -1});
    }

    Report &m_run;
    const DataSource &m_data;
    std::vector<StreamEntry> m_entries;
};

} // namespace

std::vector<StreamEntry> buildStream(Report &run)
{
    return StreamBuilder(run).build();
}

} // namespace rpt
