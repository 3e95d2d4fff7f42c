#pragma once

#include "CommitmentBook.h"

#include <QDate>
#include <vector>

namespace demo {

// The fixed part of the demo journal: an entry for every combination of the catalog that the Quadros
// select or leave out. Forecasts, appropriations and the commitments carried over come on the first
// working day; the rest is mixed in a seed-given order and laid over the year so that the last entry
// falls on its last working day. The events come in day order; only the amounts depend on the seed.
class CoverageList
{
public:
    static std::vector<Event> build(const std::vector<QDate> &days, SeededRandom &random, CommitmentBook &book);
};

} // namespace demo
