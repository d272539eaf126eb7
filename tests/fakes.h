#pragma once

#include "battle/battle_screen.h"
#include "enchant/enchant_screen.h"
#include "ui/services.h"

#include <QList>
#include <QStringList>

#include <cstdint>

// Stand-ins for the runtime services, so a test scripts every draw and sees every message
// box and every end of the process without blocking or dying.

class FakeRandom final : public ui::RandomSource
{
public:
    void reseed() override;
    float next() override;

    QList<float> draws; // handed out in order
    QStringList log; // "reseed" and "draw", in the order the game asked for them
    bool exhausted = false; // the game drew more than the test scripted
};

// Tests that draw random numbers take their seed from ENCHANT_SEED when it is set, or else use
// their own fixed default, and print it either way: `make test` runs the same draws every
// time, and ENCHANT_SEED=<printed seed> replays any run exactly.
std::uint64_t testSeed(std::uint64_t fallback);
// ENCHANT_SOAK set (`make soak`): the long explorations run at full size.
bool soaking();

// The game's own clock-seeded source on a clock that counts on from a seed instead of telling
// the time: every reseed the game asks for mixes exactly as the real one does, and a run with
// the same seed draws the same numbers.
class ReplayableClockRandom final : public ui::RandomSource
{
public:
    explicit ReplayableClockRandom(std::uint64_t seed);
    void reseed() override { m_source.reseed(); }
    float next() override { return m_source.next(); }

private:
    ui::ClockRandom m_source;
};

class FakeMessageBox final : public ui::MessageBox
{
public:
    void show(const QString &text) override { shown << text; }
    QStringList shown;
};

class FakeEnd final : public ui::ProcessEnd
{
public:
    void end(int status) override { statuses << status; }
    QList<int> statuses;
};

// One game, started as the process starts it: the enchant screen loads (running the first
// battle turn on the two given draws) and is shown. Destroying it tears both screens down.
class Game
{
public:
    explicit Game(QList<float> startDraws = { 0.0F, 0.0F });
    ~Game();
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    static Form1 &f1() { return Form1::instance(); }
    static Form2 &f2() { return Form2::instance(); }

    // Scripts the next draws and forgets what was asked so far.
    void script(QList<float> draws);
    // Presses a button or clicks a label with the mouse, as the player does.
    static void click(QWidget *control);
    // Double-clicks the window at the centre of a control, so the click reaches whatever
    // visible control lies there, as a real double-click would.
    static void doubleClickAt(QWidget *control);

    FakeRandom random;
    FakeMessageBox box;
    FakeEnd end;
};
