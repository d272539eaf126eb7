#pragma once

#include <array>
#include <cstdint>

namespace odds {

// The game's random source hands out u = i / 2^24 for a whole i drawn uniformly from
// [0, 2^24), and every use widens u to double, multiplies, and narrows the product back to
// single precision before comparing it or taking its whole part. Narrowing rounds some grid
// points up across a whole number, so the chances are not exactly the round figures players
// quote (70 % is 11744051 points of 16777216, a shade under 0.7). These are the exact chances,
// counted over every point of the grid.

inline constexpr std::int64_t gridPoints = std::int64_t { 1 } << 24;

struct GridCounts
{
    std::array<std::int64_t, 100> roll {}; // whole part of the enchant roll float(u * 100)
    std::array<std::int64_t, 10> hitFactor {}; // k = whole part of float(u * 10)
    std::array<std::int64_t, 650> counterHit {}; // c = whole part of float(u * 650)
};

// Counted on first use, once per process.
const GridCounts &gridCounts();

// An enchant roll against a whole chance succeeds when float(u * 100) < chance, that is when
// its whole part is below the chance.
std::int64_t successPoints(int chance);
double successChance(int chance);
double hitFactorChance(int k);
double counterHitChance(int c);

} // namespace odds
