#include "tools/odds/enchanting.h"

#include "tools/odds/grid.h"

namespace odds {

std::string Policy::name() const
{
    return stopAt < 0 ? std::string("until it breaks") : "stop at " + std::to_string(stopAt);
}

double FightStart::at(int level) const
{
    double sum = 0;
    for (const auto &byLevel : probability) {
        sum += byLevel.at(level);
    }
    return sum;
}

double FightStart::by(Start start) const
{
    double sum = 0;
    for (const double p : probability.at(static_cast<int>(start))) {
        sum += p;
    }
    return sum;
}

double FightStart::meanLevel() const
{
    double mean = 0;
    for (int level = 0; level < levels; ++level) {
        mean += level * at(level);
    }
    return mean;
}

double rollChance(int level, bool bonus)
{
    if (level < 3) {
        return 1.0;
    }
    if (level < 15) {
        return successChance(bonus ? lowChanceWithBonus : lowChance);
    }
    return successChance(bonus ? highChanceWithBonus : highChance);
}

double reachChance(int level, bool bonus)
{
    double p = 1.0;
    for (int from = 0; from < level; ++from) {
        p *= rollChance(from, bonus);
    }
    return p;
}

namespace {

// The mass of the game paths that stand, with the weapon in hand whole, at a given number
// of scrolls left, weapon counter and level. A broken weapon is never a resting state:
// every policy resets it at once, and the attempt that breaks it on the last scroll has
// already started the fight.
using Mass = std::array<std::array<std::array<double, levels>, weapons + 1>, scrolls + 1>;

class Game
{
public:
    explicit Game(const Policy &policy)
        : policy(policy)
    { }

    FightStart play()
    {
        mass[scrolls][weapons][0] = 1.0;
        // Every attempt spends a scroll, so a pass from the full stock down visits each
        // state after everything that leads to it.
        for (int left = scrolls; left > 0; --left) {
            for (int counter = weapons; counter > 0; --counter) {
                for (int level = 0; level < levels; ++level) {
                    const double p = mass[left][counter][level];
                    if (p != 0) {
                        step(left, counter, level, p);
                    }
                }
            }
        }
        return result;
    }

private:
    void fight(Start start, int level, double p) { result.probability.at(static_cast<int>(start)).at(level) += p; }

    void step(int left, int counter, int level, double p)
    {
        if (level == policy.stopAt) {
            fight(Start::Chosen, level, p);
            return;
        }
        const double success = rollChance(level, policy.bonus);
        const int after = left - 1;
        if (after == 0) {
            // The attempt that spends the last scroll starts the fight, broken or not.
            fight(Start::LastScroll, level + 1, p * success);
            fight(Start::LastScroll, level, p * (1 - success));
            return;
        }
        mass[after][counter][level + 1] += p * success;
        const double broken = p * (1 - success);
        if (broken == 0) {
            return;
        }
        if (counter - 1 == 0) {
            // The reset that takes the last weapon starts the fight with it, at level 0.
            fight(Start::LastWeapon, 0, broken);
        } else {
            mass[after][counter - 1][0] += broken;
        }
    }

    Policy policy;
    Mass mass {};
    FightStart result;
};

} // namespace

FightStart fightStart(const Policy &policy)
{
    return Game(policy).play();
}

} // namespace odds
