/*
 * Mirrors the two screens as plain state: Observation o holds each caption, visibility and
 * variable the test compares, and the methods replay the same commands from a scripted list of
 * draws, logging each reseed as R and each draw as D. Counts and levels stay text, as in the
 * labels, and are parsed back through number, which throws on anything else. The constructor sets
 * the layouts' values and runs load, whose first battle turn takes the first draws. After that,
 * give runs one command at a time, and difference lists every field where model and screens
 * disagree.
 */
#include "game_model.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace model {

namespace {

constexpr float barStart = 480; // X1 of both bars; only X2 ever moves

// Counts and the level live as label text; in play they are always plain whole numbers.
double number(const std::string &text)
{
    char *rest = nullptr;
    // The whole caption must parse: "40" gives 40, while an empty caption or the "--" that attempt
    // writes for the time of a roll throws.
    const double value = std::strtod(text.c_str(), &rest);
    if (text.empty() || *rest != '\0') {
        // Play never writes anything else into a caption that is read as a number.
        std::string what = "a caption read as a number is none: ";
        what += text;
        throw std::logic_error(what);
    }
    return value;
}

std::string text(double value)
{
    // Truncates toward zero, so captions stay whole numbers.
    return std::to_string(static_cast<long long>(value));
}

std::string countDown(const std::string &caption)
{
    // One count used: "40" becomes "39".
    return text(number(caption) - 1);
}

} // namespace

const char *name(Command command)
{
    switch (command) {
    case Command::Attempt:
        return "Заточить";
    case Command::Reset:
        return "сброс";
    case Command::Gate:
        return "ЖАХНУТЬ!";
    case Command::Bonus:
        return "double-click Image1";
    case Command::LevelClick:
        return "click Label3";
    case Command::Turn:
        return "жахнуть еще!";
    case Command::Exit:
        return "X";
    case Command::CloseEnchant:
        return "close Form1";
    case Command::CloseBattle:
        return "close Form2";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

Game::Game(std::vector<float> draws)
    : draws(draws.begin(), draws.end())
{
    // Both screens as their layouts create them.
    o.level = std::string("0");
    o.weapons = std::string("7");
    o.scrolls = std::string("40");
    o.brokenShown = true;
    o.images = { true, true, true, true, true, true };
    o.hit = std::string("000000000");
    o.battleLevel = std::string("заточено на   :   ");
    o.equipmentShown = true;
    o.bossX2 = 4800;
    o.playerX2 = 4800;
    // The enchant screen counts as shown only after load, its first battle turn included.
    load();
    o.enchantShown = true;
}

bool Game::canGive(Command command) const
{
    if (ended()) {
        return false;
    }
    switch (command) {
    case Command::Attempt:
        return o.enchantShown && o.enchantEnabled;
    case Command::Reset:
    case Command::Gate:
    case Command::Bonus:
    case Command::LevelClick:
    case Command::CloseEnchant:
        return o.enchantShown;
    case Command::Turn:
    case Command::Exit:
    case Command::CloseBattle:
        return o.battleShown;
    }
    return false;
}

void Game::give(Command command)
{
    switch (command) {
    case Command::Attempt:
        attempt();
        break;
    case Command::Reset:
        reset();
        break;
    case Command::Gate:
        gate();
        break;
    case Command::Bonus:
        bonus();
        break;
    case Command::LevelClick:
        // The level label shows zat again, or 0 while zat has no value.
        o.level = text(zat.value_or(0));
        break;
    case Command::Turn:
        turn();
        break;
    case Command::Exit:
    case Command::CloseEnchant:
    case Command::CloseBattle:
        // "X" ends at once; closing either window unloads it, and each Form_Unload ends.
        end(0);
        break;
    }
    // Once the game has ended, both windows count as hidden.
    if (ended()) {
        o.enchantShown = false;
        o.battleShown = false;
    }
}

void Game::load()
{
    o.brokenShown = false;
    reseed();
    // Hides Images 4, 5, 3, 2 and 6, each held at its number minus one; Image1 stays shown for the
    // bonus.
    for (const int image : { 4, 5, 3, 2, 6 }) {
        o.images.at(image - 1) = false;
    }
    o.sh1 = 70;
    o.sh2 = 35;
    o.att = 0;
    o.def = 0;
    // Hiding the equipment message is the first touch of the battle screen: it is created
    // and runs its first turn before the hide takes effect.
    turn();
    o.equipmentShown = false;
}

void Game::attempt()
{
    o.level = std::string("--");
    const int level = zat.value_or(0);
    // Levels 0 to 2 always rise with no draw; 3 to 14 roll against sh1, and 15 and above against
    // sh2; a negative level changes nothing.
    if (level >= 0 && level <= 2) {
        zat = static_cast<std::int16_t>(level + 1);
    } else if (level > 2 && level < 15) {
        roll(o.sh1);
    } else if (level > 14) {
        roll(o.sh2);
    }
    o.zat = zat.value_or(0);
    // Overwrites the "--" on every path, so it never outlasts an attempt.
    o.level = text(o.zat);
    o.battleLevel = o.level;
    // Whatever its outcome, each attempt ends with a reseed and one scroll used; the last scroll
    // sends the player on through gate.
    reseed();
    o.scrolls = countDown(o.scrolls);
    if (number(o.scrolls) == 0) {
        gate();
    }
}

void Game::roll(int chance)
{
    const float u = draw();
    // The product is rounded to float before the comparison: a draw of 0.7F is 69.9999988 as a
    // double, becomes exactly 70 as a float, and so fails against a chance of 70.
    const auto r = static_cast<float>(static_cast<double>(u) * 100);
    if (r < static_cast<float>(chance)) {
        zat = static_cast<std::int16_t>(zat.value_or(0) + 1);
        o.level = text(*zat);
    } else {
        // A failure leaves zat as it was but shows the broken label and disables the attempt
        // button until reset.
        o.brokenShown = true;
        o.enchantEnabled = false;
    }
}

void Game::reset()
{
    // Clears the level and the broken state but uses up a weapon; the last weapon sends the player
    // on through gate.
    zat = 0;
    o.zat = 0;
    o.battleLevel = std::string("0");
    o.brokenShown = false;
    o.level = std::string("0");
    o.enchantEnabled = true;
    o.weapons = countDown(o.weapons);
    if (number(o.weapons) == 0) {
        gate();
    }
}

void Game::gate()
{
    const bool broken = o.brokenShown;
    const double scrolls = number(o.scrolls);
    // The battle screen opens when no scroll is left or no weapon lies broken; a broken weapon
    // with scrolls left keeps the enchant screen.
    if (scrolls == 0 || !broken) {
        o.enchantShown = false;
        o.battleShown = true;
    }
}

void Game::bonus()
{
    // With Image1 hidden the double-click lands on Image4, which lies in the same place and
    // does nothing with it.
    if (!o.images[0] || number(o.level) != 3) {
        return;
    }
    for (const int image : { 4, 5, 3, 2, 6 }) {
        o.images.at(image - 1) = true;
    }
    o.def = 100;
    o.att = 100;
    o.sh1 = 99;
    o.sh2 = 77;
    o.images[0] = false;
    o.equipmentShown = true;
}

void Game::turn()
{
    const bool enabled = o.enchantEnabled;
    const bool noScrolls = number(o.scrolls) == 0;
    const bool noWeapons = number(o.weapons) == 0;
    // With the button disabled while scrolls and weapons remain, no hit is drawn: the turn sends
    // the player back to enchanting, and the bars use the old hit caption.
    if (enabled || noScrolls || noWeapons) {
        reseed();
        const float r1 = draw();
        // A draw times a whole number is a single-precision product, as r is in the roll: just
        // below a step it can round up onto the step.
        const auto k = static_cast<long long>(std::floor(r1 * 10.0F));
        // For example, zat 2 and r1 0.5 give k = 5 and a hit of 3 * 999 * 5 = 14985, which takes
        // 149 off the boss bar.
        o.hit = text(static_cast<double>((zat.value_or(0) + 1LL) * 999 * k));
    } else {
        o.enchantShown = true;
        o.battleShown = false;
    }
    const double h = std::floor(number(o.hit) / 100);
    // The boss bar loses the hit in hundreds plus att; the player's bar loses floor(r2 * 650) and
    // regains def, so r2 0.5 with def 100 takes off 225 in all.
    o.bossX2 = static_cast<float>((static_cast<double>(o.bossX2) - h) - o.att);
    const float r2 = draw();
    const double c = std::floor(r2 * 650.0F);
    o.playerX2
        = static_cast<float>((static_cast<double>(o.playerX2) - c) + static_cast<double>(static_cast<float>(o.def)));
    // The boss is checked first: when both fall, only "you win!" is shown and the process ends
    // once.
    if (defeated(o.bossX2, o.bossShown, "you win!")) {
        return;
    }
    defeated(o.playerX2, o.playerShown, "Gravnok win!");
}

bool Game::defeated(float &x2, bool &shown, const char *message)
{
    // A bar is down once its right end lies left of its fixed start at 480.
    if (x2 - barStart >= 0) {
        return false;
    }
    shown = false;
    o.messages.emplace_back(message);
    o.battleShown = false;
    end(0); // unloading the battle screen ends the process
    return true;
}

void Game::reseed()
{
    o.randomLog += 'R';
}

float Game::draw()
{
    o.randomLog += 'D';
    // Past the script a draw gives 0 and sets drewTooMuch; taken counts only scripted draws.
    if (draws.empty()) {
        o.drewTooMuch = true;
        return 0;
    }
    const float value = draws.front();
    draws.pop_front();
    ++taken;
    return value;
}

void Game::end(int status)
{
    o.ends.push_back(status);
}

std::string difference(const Observation &expected, const Observation &actual)
{
    std::ostringstream out;
    auto field = [&out](const char *what, const auto &want, const auto &got) {
        // Fields are compared with == and printed with <<, so each field type needs both.
        if (!(want == got)) {
            out << "  " << what << ": model " << want << ", screens " << got << '\n';
        }
    };
    // Lists print as "[ a b ]"; an empty list prints "[ ]".
    auto list = [](const auto &items) {
        std::ostringstream joined;
        joined << '[';
        for (const auto &item : items) {
            joined << ' ' << item;
        }
        joined << " ]";
        return joined.str();
    };
    field("Form1.Label3", expected.level, actual.level);
    field("Form1.Label7", expected.weapons, actual.weapons);
    field("Form1.Label8", expected.scrolls, actual.scrolls);
    field("Form1.Label4 shown", expected.brokenShown, actual.brokenShown);
    const std::array<const char *, 6> images { "Form1.Image1 shown", "Form1.Image2 shown", "Form1.Image3 shown",
        "Form1.Image4 shown", "Form1.Image5 shown", "Form1.Image6 shown" };
    for (std::size_t i = 0; i < images.size(); ++i) {
        field(images.at(i), expected.images.at(i), actual.images.at(i));
    }
    field("Form1.Command1 enabled", expected.enchantEnabled, actual.enchantEnabled);
    field("Form1 shown", expected.enchantShown, actual.enchantShown);
    field("zat", expected.zat, actual.zat);
    field("sh1", expected.sh1, actual.sh1);
    field("sh2", expected.sh2, actual.sh2);
    field("att", expected.att, actual.att);
    field("def", expected.def, actual.def);
    field("Form2.Label2", expected.hit, actual.hit);
    field("Form2.Label4", expected.battleLevel, actual.battleLevel);
    field("Form2.Label7 shown", expected.equipmentShown, actual.equipmentShown);
    field("Form2.Line1.X2", expected.bossX2, actual.bossX2);
    field("Form2.Line2.X2", expected.playerX2, actual.playerX2);
    field("Form2.Line1 shown", expected.bossShown, actual.bossShown);
    field("Form2.Line2 shown", expected.playerShown, actual.playerShown);
    field("Form2 shown", expected.battleShown, actual.battleShown);
    field("message boxes", list(expected.messages), list(actual.messages));
    field("end statuses", list(expected.ends), list(actual.ends));
    field("random log", expected.randomLog, actual.randomLog);
    field("drew past the script", expected.drewTooMuch, actual.drewTooMuch);
    // Empty when every field agrees; otherwise one line for each field that differs.
    return out.str();
}

} // namespace model
