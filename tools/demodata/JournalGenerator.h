#pragma once

#include <QtGlobal>
#include <cstdint>
#include <memory>

namespace fb {
class Transaction;
}

namespace demo {

struct JournalSummary
{
    qint64 lines = 0;
    qint64 commitments = 0; // DESPES rows
    qint64 debitCents = 0;  // sums of the lines' non-null amounts
    qint64 creditCents = 0;
};

// Writes a fiscal year's journal (CONDIA_TCE) and its commitments (DESPES) as a municipality would
// have it: forecasts and appropriations on the first working day, collections, deductions,
// commitments, liquidations and payments on every working day up to the last one of December.
//
// The journal begins from a fixed list of entries that holds every combination of the catalog the
// Quadros select or leave out (see coveringLines()); the remaining lines are drawn at random, spread
// over the year and scaled so the year's totals stay plausible at any size. The same year, seed and
// size give the same rows. One generator writes one journal.
class JournalGenerator
{
public:
    JournalGenerator(int ano, std::uint64_t seed);
    ~JournalGenerator();

    // Lines of the fixed list; a journal of fewer lines holds only its first part.
    qint64 coveringLines() const;
    // Writes exactly `lines` journal lines in the caller's transaction.
    JournalSummary write(fb::Transaction &transaction, qint64 lines);

private:
    class Plan;
    std::unique_ptr<Plan> m_plan;
};

} // namespace demo
