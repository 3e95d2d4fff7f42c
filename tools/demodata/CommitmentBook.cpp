/*
 * Numbers commitments and settles them at random through two pools of indexes into m_entries.
 * charge() and carryOver() only issue a classification with the next number; a commitment can be
 * drawn once open() has taken it in. Liquidating moves cents from toLiquidate to toPay, paying
 * lowers toPay, and cancelling lowers toLiquidate. An index sits in a pool only while its amount
 * there is above zero.
 */
#include "CommitmentBook.h"

#include <algorithm>

namespace demo {

Classification CommitmentBook::charge(const catalog::BudgetLine &budget, const QString &catec, ClassificationRoute route)
{
    Classification result;
    // Keeps the address, so the budget line must outlive the classification; the catalog's lines
    // do, being static.
    result.budget = &budget;
    result.throughBudget = route != ClassificationRoute::CommitmentOnly;
    result.onEntry = route == ClassificationRoute::BudgetLineAndEntry;
    result.pkemp = m_nextPkemp++;
    result.catec = catec;
    result.earmark = budget.earmark;
    return result;
}

Classification CommitmentBook::carryOver(const catalog::CarriedCommitment &carried)
{
    Classification result;
    // Without a ficha the budget pointer keeps its default. A ficha that is given must exist in
    // the catalog, as the search result is dereferenced directly.
    if (carried.ficha)
        result.budget = &*std::find_if(catalog::budgetLines().begin(), catalog::budgetLines().end(),
                                       [&](const catalog::BudgetLine &line) { return line.ficha == *carried.ficha; });
    result.pkemp = m_nextPkemp++;
    result.earmark = carried.earmark;
    return result;
}

void CommitmentBook::open(const Commitment &commitment)
{
    const int index = int(m_entries.size());
    // awaitingPayment mirrors membership of m_toPay and keeps an index from entering that pool
    // twice.
    m_entries.push_back({commitment, commitment.toPay > 0});
    if (commitment.toLiquidate > 0)
        m_toLiquidate.push_back(index);
    if (commitment.toPay > 0)
        m_toPay.push_back(index);
}

bool CommitmentBook::liquidateOne(SeededRandom &random, const QDate &date, Event &event)
{
    return settle(random, date, Step::Liquidate, event);
}

bool CommitmentBook::payOne(SeededRandom &random, const QDate &date, Event &event)
{
    return settle(random, date, Step::Pay, event);
}

bool CommitmentBook::cancelPartOfOne(SeededRandom &random, const QDate &date, Event &event)
{
    return settle(random, date, Step::Cancel, event);
}

bool CommitmentBook::settle(SeededRandom &random, const QDate &date, Step step, Event &event)
{
    std::vector<int> &pool = step == Step::Pay ? m_toPay : m_toLiquidate;
    if (pool.empty())
        return false;
    const size_t position = size_t(random.below(pool.size()));
    const int index = pool[position];
    Entry &entry = m_entries[size_t(index)];
    Commitment &commitment = entry.commitment;
    // Removes in constant time by moving the last index into the gap: {4, 7, 9} without position 0
    // becomes {9, 7}. Order is irrelevant, since draws are random.
    const auto leavePool = [&] {
        pool[position] = pool.back();
        pool.pop_back();
    };

    switch (step) {
    case Step::Liquidate: {
        const qint64 cents = random.chance(700) ? commitment.toLiquidate : random.partOf(commitment.toLiquidate, 20, 90);
        commitment.toLiquidate -= cents;
        if (commitment.toLiquidate <= 0)
            leavePool();
        commitment.toPay += cents;
        // After a partial liquidation the commitment may already be waiting for payment; then only
        // toPay grows. Liquidating 400 of 1000 leaves 600 to liquidate and adds 400 to pay.
        if (!entry.awaitingPayment) {
            entry.awaitingPayment = true;
            m_toPay.push_back(index);
        }
        event = entries::liquidation(date, commitment, cents);
        break;
    }
    case Step::Pay: {
        const qint64 cents = random.chance(750) ? commitment.toPay : random.partOf(commitment.toPay, 20, 90);
        commitment.toPay -= cents;
        if (commitment.toPay <= 0) {
            entry.awaitingPayment = false;
            leavePool();
        }
        event = entries::payment(date, commitment, cents);
        break;
    }
    case Step::Cancel: {
        // Cancelling touches only what is not yet liquidated, and the minimum keeps that amount
        // from going negative.
        const qint64 cents = std::min<qint64>(commitment.toLiquidate, random.partOf(commitment.toLiquidate, 5, 30));
        commitment.toLiquidate -= cents;
        if (commitment.toLiquidate <= 0)
            leavePool();
        event = entries::cancellation(date, commitment, cents);
        break;
    }
    }
    return true;
}

} // namespace demo
