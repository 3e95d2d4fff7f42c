/*
 * Merges two streams of events into one journal, day by day: a coverage list built in the
 * constructor and events drawn while writing. Both use one random sequence and one commitment
 * book, so the order of the calls decides which data a seed gives. The public class only forwards
 * to Plan, which owns that shared state; post() turns an event into DESPES rows, open commitments
 * and journal lines, and keeps the totals.
 */
#include "JournalGenerator.h"

#include "BatchInsert.h"
#include "CoverageList.h"
#include "JournalWriter.h"
#include "RandomEntries.h"

namespace demo {
namespace {

// Working days of the year: Monday to Friday, without New Year's Day and Christmas.
std::vector<QDate> workingDays(int ano)
{
    std::vector<QDate> days;
    for (QDate day(ano, 1, 1); day.year() == ano; day = day.addDays(1)) {
        const bool holiday = (day.month() == 1 && day.day() == 1) || (day.month() == 12 && day.day() == 25);
        // Qt numbers the days from 1 for Monday to 7 for Sunday.
        if (day.dayOfWeek() <= 5 && !holiday)
            days.push_back(day);
    }
    return days;
}

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

class JournalGenerator::Plan
{
public:
    Plan(int ano, std::uint64_t seed)
        : m_random(seed), m_days(workingDays(ano)), m_coverage(CoverageList::build(m_days, m_random, m_book))
    {
    }

    qint64 coveringLines() const
    {
        qint64 lines = 0;
        for (const Event &event : m_coverage)
            lines += qint64(event.lines.size());
        return lines;
    }

    JournalSummary write(fb::Transaction &transaction, qint64 lines)
    {
        m_journal = std::make_unique<JournalWriter>(transaction);
        m_commitments = std::make_unique<BatchInsert>(
            transaction, QStringLiteral("DESPES"),
            QStringList{QStringLiteral("PKEMP"), QStringLiteral("CFPRO_ANT"), QStringLiteral("CATEC"), QStringLiteral("CATEC_ANT")});

        // The fixed list comes first, cut short when the journal is smaller; the drawn lines share out the
        // rest over the working days.
        qint64 coverageAllowance = std::min(lines, coveringLines());
        const qint64 drawnLines = lines - coverageAllowance;
        qint64 drawnAllowance = drawnLines;
        RandomEntries drawn(m_random, m_book, drawnLines);
        const auto days = qint64(m_days.size());
        // Index of the first coverage event not yet posted. It only moves forward, so the list has
        // to be sorted by day.
        size_t next = 0;
        for (qint64 day = 0; day < days; ++day) {
            for (; next < m_coverage.size() && m_coverage[next].day == day; ++next)
                post(m_coverage[next], coverageAllowance);
            // Running quota, rounded down: 1000 drawn lines over 260 days make 3 due on the first
            // day and 7 by the second. On the last day the quotient is exactly drawnLines, so
            // rounding loses none.
            const qint64 dueByToday = drawnLines * (day + 1) / days;
            while (drawnLines - drawnAllowance < dueByToday) {
                Event event = drawn.draw(m_days[size_t(day)]);
                event.day = int(day);
                post(event, drawnAllowance);
            }
        }
        m_journal->flush();
        m_commitments->flush();
        return m_summary;
    }

private:
    // Writes the event's commitments and as many of its lines as `allowance` still lets in.
    void post(const Event &event, qint64 &allowance)
    {
        // The commitments come before the allowance is looked at, so an event whose lines are cut
        // still leaves its DESPES rows.
        for (const CommitmentRow &row : event.rows) {
            m_commitments->add({row.pkemp, row.cfproAnt, orNull(row.catec), orNull(row.catecAnt)});
            ++m_summary.commitments;
        }
        for (const Commitment &commitment : event.opened)
            m_book.open(commitment);
        for (const JournalLine &line : event.lines) {
            if (allowance <= 0)
                return;
            m_journal->add(line);
            --allowance;
            ++m_summary.lines;
            m_summary.debitCents += line.debit.value_or(0);
            m_summary.creditCents += line.credi.value_or(0);
        }
    }

    // Members are initialised in this order: the random sequence, the book and the days must exist
    // before the coverage list is built from them.
    SeededRandom m_random;
    CommitmentBook m_book;
    std::vector<QDate> m_days;
    std::vector<Event> m_coverage;
    std::unique_ptr<JournalWriter> m_journal;
    std::unique_ptr<BatchInsert> m_commitments;
    JournalSummary m_summary;
};

JournalGenerator::JournalGenerator(int ano, std::uint64_t seed) : m_plan(std::make_unique<Plan>(ano, seed)) {}

// Defined here because unique_ptr needs the complete Plan to delete it.
JournalGenerator::~JournalGenerator() = default;

qint64 JournalGenerator::coveringLines() const
{
    return m_plan->coveringLines();
}

JournalSummary JournalGenerator::write(fb::Transaction &transaction, qint64 lines)
{
    return m_plan->write(transaction, lines);
}

} // namespace demo
