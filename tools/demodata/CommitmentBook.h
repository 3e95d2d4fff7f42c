#pragma once

#include "JournalEntries.h"
#include "SeededRandom.h"

#include <vector>

namespace demo {

// Where the lines of a new commitment take their classification from.
enum class ClassificationRoute {
    BudgetLine,         // FICHA_DES only
    BudgetLineAndEntry, // FICHA_DES and the codes on the line
    CommitmentOnly,     // PKEMP only: no budget line, hence no modality
};

// The commitments of the year as the journal goes: their numbers (PKEMP), what each still has to
// liquidate and to pay, and the random settling of one of them.
class CommitmentBook
{
public:
    Classification charge(const catalog::BudgetLine &budget, const QString &catec, ClassificationRoute route);
    Classification carryOver(const catalog::CarriedCommitment &carried);

    // Takes in what an entry leaves open.
    void open(const Commitment &commitment);

    // Liquidates, pays or cancels all or part of what one open commitment, drawn at random, has left;
    // false when there is none to draw.
    bool liquidateOne(SeededRandom &random, const QDate &date, Event &event);
    bool payOne(SeededRandom &random, const QDate &date, Event &event);
    bool cancelPartOfOne(SeededRandom &random, const QDate &date, Event &event);

private:
    struct Entry
    {
        Commitment commitment;
        bool awaitingPayment = false;
    };
    enum class Step { Liquidate, Pay, Cancel };
    bool settle(SeededRandom &random, const QDate &date, Step step, Event &event);

    int m_nextPkemp = 1;
    std::vector<Entry> m_entries;
    std::vector<int> m_toLiquidate; // indexes into m_entries
    std::vector<int> m_toPay;
};

} // namespace demo
