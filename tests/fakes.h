#pragma once

#include "battle/battle_screen.h"
#include "enchant/enchant_screen.h"
#include "ui/services.h"

#include <QList>
#include <QStringList>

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
