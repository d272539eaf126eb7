#include "fakes.h"

#include <QTest>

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
    ui::setRandomSource(&random);
    ui::setMessageBox(&box);
    ui::setProcessEnd(&end);
    ui::start<Form1>();
}

Game::~Game()
{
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
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}
