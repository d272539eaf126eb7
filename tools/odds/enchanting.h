#pragma once

#include <array>
#include <string>

namespace odds {

inline constexpr int scrolls = 40; // one stock for every weapon
inline constexpr int weapons = 7; // the counter starts at 7 with the first weapon in hand
inline constexpr int maxLevel = 40; // one level per scroll at most
inline constexpr int levels = maxLevel + 1;

// The chances in per cent, before and after the equipment bonus.
inline constexpr int lowChance = 70; // levels 3 to 14
inline constexpr int highChance = 35; // from level 15
inline constexpr int lowChanceWithBonus = 99;
inline constexpr int highChanceWithBonus = 77;

// What started the fight: the player pressing "ЖАХНУТЬ!", the attempt that spent the last
// scroll (whole or broken weapon alike), or the reset that took the last weapon (level 0).
enum class Start { Chosen, LastScroll, LastWeapon };
inline constexpr int startKinds = 3;

// A way to play the enchant screen.
//   stopAt < 0: enchant the weapon in hand until it breaks, press "сброс", and go on; the
//     fight only ever starts by itself, when the scrolls or the weapons run out.
//   stopAt = N: press "ЖАХНУТЬ!" as soon as the weapon in hand shows level N (at once for
//     N = 0); after a break press "сброс" and try again. If the scrolls or weapons run out
//     first, the fight starts by itself at whatever level the game is at then.
// With bonus, the picture is double-clicked the first time the level label shows 3. The
// first weapon always gets there on its three free attempts, so every roll of the game
// uses 99 and 77, and the fight has att and def 100, unless the policy fights below 3.
struct Policy
{
    int stopAt = -1;
    bool bonus = false;

    bool bonusInFight() const { return bonus && (stopAt < 0 || stopAt >= 3); }
    std::string name() const;
};

struct FightStart
{
    // probability[start][level] that the fight starts at that level in that way.
    std::array<std::array<double, levels>, startKinds> probability {};

    double at(int level) const;
    double by(Start start) const;
    double meanLevel() const;
};

// The chance that one roll at this level succeeds.
double rollChance(int level, bool bonus);

// The chance that a fresh weapon, given enough scrolls, reaches the level without breaking.
double reachChance(int level, bool bonus);

// The exact distribution over every path of the enchanting game under the policy.
FightStart fightStart(const Policy &policy);

} // namespace odds
