#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A second, independent statement of the game's rules, in plain C++ with no toolkit: the
// state both screens hold, every input a player can give, and everything the player or the
// runtime can see afterwards. Random play drives it side by side with the real screens, so
// it is kept as direct as the rules themselves and shares no code with them.
namespace model {

enum class Command {
    Attempt, // "Заточить"
    Reset, // "сброс"
    Gate, // "ЖАХНУТЬ!"
    Bonus, // double-click where Image1 lies (Image4 lies there too)
    LevelClick, // click on Label3
    Turn, // "жахнуть еще!"
    Exit, // "X"
    CloseEnchant, // the window manager closes the enchant window
    CloseBattle, // the window manager closes the battle window
};

const char *name(Command command);

// Everything outside the process can tell apart. Windows count as shown only while the
// process runs; the random log holds what the game asked of the random source since the
// last clearLog(), 'R' for a reseed and 'D' for a draw.
struct Observation
{
    // enchant screen
    std::string level; // Label3
    std::string weapons; // Label7
    std::string scrolls; // Label8
    bool brokenShown = false; // Label4
    std::array<bool, 6> images {}; // Image1 to Image6
    bool enchantEnabled = true; // Command1
    bool enchantShown = false;
    int zat = 0;
    int sh1 = 0;
    int sh2 = 0;
    int att = 0;
    int def = 0;
    // battle screen
    std::string hit; // Label2
    std::string battleLevel; // Label4
    bool equipmentShown = false; // Label7
    float bossX2 = 0;
    float playerX2 = 0;
    bool bossShown = true; // Line1
    bool playerShown = true; // Line2
    bool battleShown = false;
    // runtime
    std::vector<std::string> messages;
    std::vector<int> ends;
    std::string randomLog;
    bool drewTooMuch = false;

    bool operator==(const Observation &) const = default;
};

// Names each field that differs, with both values.
std::string difference(const Observation &expected, const Observation &actual);

class Game
{
public:
    // Starts as the process starts: the enchant screen loads, the battle screen is created
    // hidden with its first turn, and the enchant screen is shown. Draws are taken in order.
    explicit Game(std::vector<float> draws);

    // Whether a player can give the command now: its control is on a shown window, enabled,
    // and the process still runs.
    bool canGive(Command command) const;
    void give(Command command);

    bool ended() const { return !o.ends.empty(); }
    const Observation &observe() const { return o; }
    std::size_t drawsTaken() const { return taken; }
    void clearLog() { o.randomLog.clear(); }

private:
    // The enchant screen's handlers and Модуль1's rolls.
    void load();
    void attempt();
    void roll(int chance);
    void reset();
    void gate();
    void bonus();
    // The battle screen's turn.
    void turn();
    bool defeated(float &x2, bool &shown, const char *message);

    void reseed();
    float draw();
    void end(int status);

    std::deque<float> draws;
    std::size_t taken = 0;
    std::optional<std::int16_t> zat; // unset until the first attempt or reset
    Observation o;
};

} // namespace model
