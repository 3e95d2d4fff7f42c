#pragma once

#include "CommitmentBook.h"

#include <QDate>
#include <vector>

namespace demo {

// The drawn part of the demo journal: collections, deductions, forecast and appropriation changes,
// commitments, liquidations, payments, cancellations and balance-sheet entries in a fixed mix, with
// amounts scaled to the number of lines so the year's totals stay near its forecasts and
// appropriations at any size. Some entries take the types the Quadros leave out (33, 34), and some
// lines leave their unused amount empty instead of zero.
class RandomEntries
{
public:
    RandomEntries(SeededRandom &random, CommitmentBook &book, qint64 lines);

    Event draw(const QDate &date);

private:
    Event collection(const QDate &date);
    Event commitment(const QDate &date);
    Event forecastChange(const QDate &date);
    Event appropriationChange(const QDate &date);
    Event assets(const QDate &date);

    SeededRandom &m_random;
    CommitmentBook &m_book;
    WeightedChoice m_kinds;
    WeightedChoice m_revenues;
    std::vector<WeightedChoice> m_shares;
    WeightedChoice m_budgets;
    std::vector<double> m_expectedCollections; // per revenue
    std::vector<double> m_expectedCommitments; // per budget line
};

} // namespace demo
