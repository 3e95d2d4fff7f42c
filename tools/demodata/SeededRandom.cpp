/*
 * Derives bounded, ranged and weighted draws from one 64-bit engine, with below() underneath them
 * all; each call advances the engine one step.
 */
#include "SeededRandom.h"

#include <algorithm>
#include <stdexcept>

namespace demo {

std::uint64_t SeededRandom::below(std::uint64_t bound)
{
    // Multiply-shift: maps the 64-bit draw onto [0, bound) with a bias far below any use here.
    return std::uint64_t((static_cast<unsigned __int128>(m_engine()) * bound) >> 64);
}

std::int64_t SeededRandom::between(std::int64_t low, std::int64_t high)
{
    return low + std::int64_t(below(std::uint64_t(high - low) + 1));
}

std::int64_t SeededRandom::around(std::int64_t value)
{
    return std::max<std::int64_t>(1, value * between(500, 1500) / 1000);
}

std::int64_t SeededRandom::partOf(std::int64_t value, int lowPercent, int highPercent)
{
    return std::max<std::int64_t>(1, value * between(lowPercent, highPercent) / 100);
}

WeightedChoice::WeightedChoice(std::span<const std::int64_t> weights)
{
    std::int64_t total = 0;
    m_cumulative.reserve(weights.size());
    for (const std::int64_t w : weights) {
        // Weights 2, 0, 3 become the sums 2, 2, 5.
        total += std::max<std::int64_t>(w, 0);
        m_cumulative.push_back(total);
    }
    if (total <= 0)
        throw std::invalid_argument("WeightedChoice needs a positive weight");
}

std::size_t WeightedChoice::pick(SeededRandom &random) const
{
    const auto draw = std::int64_t(random.below(std::uint64_t(m_cumulative.back())));
    // The first sum above the draw wins: 0 and 1 give index 0, while 2 to 4 give index 2, so a
    // zero weight is never picked.
    return std::size_t(std::upper_bound(m_cumulative.begin(), m_cumulative.end(), draw) - m_cumulative.begin());
}

} // namespace demo
