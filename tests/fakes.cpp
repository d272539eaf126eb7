/*
 * Test doubles for the runtime services: FakeRandom serves scripted draws and logs each request,
 * Game installs the fakes before starting Form1 and clears them after the screens are destroyed,
 * and two helpers read the seed and soak switches from the environment.
 */
#include "fakes.h"

#include <QTest>

#include <cstdio>

std::uint64_t testSeed(std::uint64_t fallback)
{
    bool given = false;
    // given stays false when the variable is unset or not a number, and then the fallback is used.
    const std::uint64_t seed = qEnvironmentVariable("ENCHANT_SEED").toULongLong(&given);
    const std::uint64_t used = given ? seed : fallback;
    std::printf("seed %llu (replay with ENCHANT_SEED=%llu)\n", static_cast<unsigned long long>(used),
        static_cast<unsigned long long>(used));
    std::fflush(stdout);
    return used;
}

bool soaking()
{
    return !qEnvironmentVariableIsEmpty("ENCHANT_SOAK");
}

ReplayableClockRandom::ReplayableClockRandom(std::uint64_t seed)
    // Nanosecond ticks a few microseconds apart, as a real reseed sees them.
    : m_source([tick = seed]() mutable { return tick += 4096; })
{ }

void FakeRandom::reseed()
{
    log << QStringLiteral("reseed");
}

float FakeRandom::next()
{
    log << QStringLiteral("draw");
    if (draws.isEmpty()) {
        exhausted = true;
        return 0.0F;
    }
    return draws.takeFirst();
}

Game::Game(QList<float> startDraws)
{
    random.draws = std::move(startDraws);
    // Installed before start, so the load's first battle turn already draws from the script.
    ui::setRandomSource(&random);
    ui::setMessageBox(&box);
    ui::setProcessEnd(&end);
    ui::start<Form1>();
}

Game::~Game()
{
    // The screens go first, while the services they may call are still installed.
    ui::Screen::destroyAll();
    ui::setRandomSource(nullptr);
    ui::setMessageBox(nullptr);
    ui::setProcessEnd(nullptr);
}

void Game::script(QList<float> draws)
{
    random.draws = std::move(draws);
    random.log.clear();
}

void Game::click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void Game::doubleClickAt(QWidget *control)
{
    QWidget *window = control->window();
    // The click goes to the window at this point rather than to the control, so whichever control
    // lies on top there receives it.
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}
