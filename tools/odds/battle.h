#pragma once

#include <vector>

namespace odds {

inline constexpr int barLength = 4320; // both bars, in twips
inline constexpr int equipmentBonus = 100; // att and def after the bonus

// One fight, from the bars the start-up turn left (it always runs at level 0 with att and
// def 0, before any enchanting) to the turn that empties a bar.
struct FightOdds
{
    double win = 0; // the boss bar went below 0 first, or in the same turn as the player's
    double lose = 0;
    double meanTurns = 0; // presses of "жахнуть еще!"
    // Fights still going after the last turn followed: the computation stops once this is
    // below 1e-300, so it is what double precision cannot see rather than an estimate.
    double unresolved = 0;
};

// The fight's odds at each starting level 0 to 40, without or with the equipment bonus.
std::vector<FightOdds> fightOddsByLevel(bool bonus);

} // namespace odds
