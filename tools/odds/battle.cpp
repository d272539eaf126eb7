#include "tools/odds/battle.h"

#include "tools/odds/enchanting.h"
#include "tools/odds/grid.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace odds {

namespace {

// The two bars never meet: the boss bar moves only with the hit factor k, the player bar
// only with the counter-hit c, and every turn draws both afresh. So the turns at which the
// two bars would go below 0 are independent, and the player wins at turn n exactly when the
// boss bar goes at n and the player bar has survived the n - 1 turns before:
//   P(win) = sum over n of P(boss bar goes at turn n) * P(player bar survives n - 1 turns).
// Each bar is followed on its own, as a distribution over its length in whole twips: every
// step of a turn adds or takes whole numbers far below 2^24, so the single-precision bars of
// the game hold them exactly.

constexpr double negligible = 1e-300;

// The player bar's chance to survive each number of turns, extended on demand.
class PlayerBar
{
public:
    explicit PlayerBar(int def)
        : def(def)
        , length(barLength + 1)
    {
        for (int c = 0; c < counterHits; ++c) {
            chance.at(c) = counterHitChance(c);
        }
        // The start-up turn: def is still 0 then, and no counter-hit empties a full bar.
        for (int c = 0; c < counterHits; ++c) {
            length.at(barLength - c) += chance.at(c);
        }
        survival.push_back(1.0);
    }

    double survives(int turns)
    {
        while (static_cast<int>(survival.size()) <= turns) {
            turn();
        }
        return survival.at(turns);
    }

private:
    static constexpr int counterHits = 650;

    void turn()
    {
        std::vector<double> next(length.size() + def);
        for (int from = 0; from < static_cast<int>(length.size()); ++from) {
            const double p = length[from];
            if (p == 0) {
                continue;
            }
            // Counter-hits beyond from + def take the bar below 0.
            const int reach = std::min(counterHits - 1, from + def);
            double *to = next.data() + from + def;
            for (int c = 0; c <= reach; ++c) {
                *(to - c) += p * chance[c];
            }
        }
        length = std::move(next);
        survival.push_back(std::accumulate(length.begin(), length.end(), 0.0));
    }

    int def;
    std::array<double, counterHits> chance {};
    std::vector<double> length;
    std::vector<double> survival;
};

FightOdds fight(int level, int att, PlayerBar &player)
{
    std::array<int, 10> damage {};
    std::array<double, 10> chance {};
    for (int k = 0; k < 10; ++k) {
        damage.at(k) = (level + 1) * 999 * k / 100 + att;
        chance.at(k) = hitFactorChance(k);
    }
    std::vector<double> boss(barLength + 1);
    for (int k = 0; k < 10; ++k) {
        boss.at(barLength - 999 * k / 100) += chance.at(k); // the start-up turn, level 0
    }

    FightOdds odds;
    // Summed afresh each turn rather than by taking off what went, so that a boss bar which
    // cannot survive reaches exactly 0 and ends the loop.
    double bossAlive = 1.0;
    for (int turn = 1; bossAlive * player.survives(turn - 1) >= negligible; ++turn) {
        odds.meanTurns += bossAlive * player.survives(turn - 1);
        std::vector<double> next(boss.size());
        double gone = 0;
        bossAlive = 0;
        for (int from = 0; from <= barLength; ++from) {
            if (boss[from] == 0) {
                continue;
            }
            for (int k = 0; k < 10; ++k) {
                const double q = boss[from] * chance[k];
                if (from - damage[k] < 0) {
                    gone += q;
                } else {
                    next[from - damage[k]] += q;
                    bossAlive += q;
                }
            }
        }
        // The boss bar is tested first: a turn that empties both is the player's.
        odds.win += gone * player.survives(turn - 1);
        odds.lose += bossAlive * (player.survives(turn - 1) - player.survives(turn));
        boss = std::move(next);
        odds.unresolved = bossAlive * player.survives(turn);
    }
    return odds;
}

} // namespace

std::vector<FightOdds> fightOddsByLevel(bool bonus)
{
    const int att = bonus ? equipmentBonus : 0;
    PlayerBar player(bonus ? equipmentBonus : 0);
    std::vector<FightOdds> byLevel;
    for (int level = 0; level <= maxLevel; ++level) {
        byLevel.push_back(fight(level, att, player));
    }
    return byLevel;
}

} // namespace odds
