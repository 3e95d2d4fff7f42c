#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace demo {

// Draws that depend only on the seed. The engine's sequence is fixed by the C++ standard; the
// standard distributions are not (they change between library versions), so the draws are ours.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    // Uniform in [0, bound); bound > 0.
    std::uint64_t below(std::uint64_t bound);
    // Uniform in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high);
    // True with the given chance in thousandths.
    bool chance(int perMille) { return below(1000) < std::uint64_t(perMille); }
    // An amount between half and one and a half times `value`, at least 1.
    std::int64_t around(std::int64_t value);
    // Between `lowPercent` and `highPercent` of `value`, at least 1.
    std::int64_t partOf(std::int64_t value, int lowPercent, int highPercent);

private:
    std::mt19937_64 m_engine;
};

// Picks an index with a probability proportional to its weight (weights >= 0, at least one > 0).
class WeightedChoice
{
public:
    explicit WeightedChoice(std::span<const std::int64_t> weights);
    std::size_t pick(SeededRandom &random) const;

private:
    std::vector<std::int64_t> m_cumulative;
};

} // namespace demo
