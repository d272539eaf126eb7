#include "tools/odds/grid.h"

#include <cmath>

namespace odds {

namespace {

// The same steps as the game: the draw is float(i) * 2^-24, the product is formed in double
// and narrowed to float, and only then is its whole part taken.
int wholePartOfNarrowed(float u, int factor)
{
    return static_cast<int>(std::floor(static_cast<float>(static_cast<double>(u) * factor)));
}

GridCounts count()
{
    constexpr float step = 1.0F / static_cast<float>(gridPoints);
    GridCounts counts;
    for (std::int64_t i = 0; i < gridPoints; ++i) {
        const float u = static_cast<float>(i) * step;
        ++counts.roll.at(wholePartOfNarrowed(u, 100));
        ++counts.hitFactor.at(wholePartOfNarrowed(u, 10));
        ++counts.counterHit.at(wholePartOfNarrowed(u, 650));
    }
    return counts;
}

} // namespace

const GridCounts &gridCounts()
{
    static const GridCounts counts = count();
    return counts;
}

std::int64_t successPoints(int chance)
{
    std::int64_t points = 0;
    for (int whole = 0; whole < chance && whole < 100; ++whole) {
        points += gridCounts().roll.at(whole);
    }
    return points;
}

double successChance(int chance)
{
    return static_cast<double>(successPoints(chance)) / gridPoints;
}

double hitFactorChance(int k)
{
    return static_cast<double>(gridCounts().hitFactor.at(k)) / gridPoints;
}

double counterHitChance(int c)
{
    return static_cast<double>(gridCounts().counterHit.at(c)) / gridPoints;
}

} // namespace odds
