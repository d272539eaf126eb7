#include "fakes.h"
#include "model/game_model.h"
#include "registry.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>

using model::Command;

namespace {

// Sequence i plays from seed + i. ENCHANT_MODEL_SEQUENCES sets how many (1 with a failing
// sequence's seed replays just that one); `make soak` plays ten times the usual number.
int sequenceCount()
{
    bool given = false;
    const int count = qEnvironmentVariable("ENCHANT_MODEL_SEQUENCES").toInt(&given);
    return given ? count : soaking() ? 100000 : 10000;
}
constexpr int longestSequence = 300;
constexpr float largestBelowOne = 0.99999994F;

// Draws that sit on the edges of the rules: r exactly equal to each chance and the draws
// either side of it, and the draws either side of every step of k (times 10) and of the
// counter-hit c (times 650), where a product rounded to single precision and the exact
// product fall on different whole numbers.
struct Edges
{
    std::vector<float> chances;
    std::vector<float> hits;
    std::vector<float> counters;
};

void edgesOf(double scale, int step, std::vector<float> &out)
{
    // The last draw below the step and the first at or above it, by the exact product.
    auto u = static_cast<float>(step / scale);
    while (static_cast<double>(u) * scale >= step) {
        u = std::nextafter(u, 0.0F);
    }
    out.push_back(u);
    out.push_back(std::nextafter(u, 1.0F));
}

Edges makeEdges()
{
    Edges edges;
    for (const int chance : { 70, 35, 99, 77 }) {
        // Walk down from below the chance to above it, keeping every draw whose r is the
        // chance itself and the neighbours on either side.
        auto u = static_cast<float>(chance / 100.0);
        while (u * 100.0F >= static_cast<float>(chance)) {
            u = std::nextafter(u, 0.0F);
        }
        edges.chances.push_back(u);
        for (u = std::nextafter(u, 1.0F); u * 100.0F == static_cast<float>(chance); u = std::nextafter(u, 1.0F)) {
            edges.chances.push_back(u);
        }
        edges.chances.push_back(u);
    }
    for (int k = 1; k <= 9; ++k) {
        edgesOf(10, k, edges.hits);
    }
    for (int c = 1; c <= 649; ++c) {
        edgesOf(650, c, edges.counters);
    }
    return edges;
}

float uniformDraw(std::mt19937_64 &rng)
{
    // The real source's grid: 24 random bits, so never 1.
    return static_cast<float>(rng() >> 40U) * (1.0F / 16777216.0F);
}

std::vector<float> makeDraws(std::mt19937_64 &rng, const Edges &edges)
{
    auto pick = [&rng](const std::vector<float> &from) { return from.at(rng() % from.size()); };
    std::vector<float> draws(2 + 2 * longestSequence);
    for (float &draw : draws) {
        const auto kind = rng() % 100;
        if (kind < 60) {
            draw = uniformDraw(rng);
        } else if (kind < 75) {
            draw = pick(edges.chances);
        } else if (kind < 85) {
            draw = pick(edges.hits);
        } else if (kind < 93) {
            draw = pick(edges.counters);
        } else if (kind < 96) {
            draw = 0;
        } else {
            draw = largestBelowOne;
        }
    }
    return draws;
}

// How one sequence chooses its commands. The weights lean on what makes progress, so most
// sequences reach the fight and its end; the fight weight varies between sequences so that
// some only fight once the scrolls or the weapons run out.
struct Player
{
    std::mt19937_64 &rng;
    double fightWeight;

    Command choose(const model::Game &game)
    {
        const model::Observation &o = game.observe();
        std::vector<std::pair<Command, double>> weights;
        if (o.battleShown) {
            weights = { { Command::Turn, 96 }, { Command::Exit, 1 }, { Command::CloseBattle, 1 } };
        } else {
            const bool atBonus = o.level == "3" && o.images[0];
            weights = { { Command::Attempt, o.enchantEnabled ? 60 : 0 }, { Command::Reset, o.enchantEnabled ? 3 : 40 },
                { Command::Gate, fightWeight }, { Command::Bonus, atBonus ? 25 : 2 }, { Command::LevelClick, 3 },
                { Command::CloseEnchant, 0.1 } };
        }
        double total = 0;
        for (const auto &[command, weight] : weights) {
            total += weight;
        }
        double at = std::uniform_real_distribution<double>(0, total)(rng);
        for (const auto &[command, weight] : weights) {
            if (at < weight) {
                return command;
            }
            at -= weight;
        }
        return weights.front().first;
    }
};

model::Observation observeScreens(const Game &game)
{
    const Form1 &f1 = Game::f1();
    const Form2 &f2 = Game::f2();
    const bool running = game.end.statuses.isEmpty();
    model::Observation o;
    o.level = f1.Label3->caption().toStdString();
    o.weapons = f1.Label7->caption().toStdString();
    o.scrolls = f1.Label8->caption().toStdString();
    o.brokenShown = f1.Label4->visible();
    const std::array<const QWidget *, 6> images { f1.Image1, f1.Image2, f1.Image3, f1.Image4, f1.Image5, f1.Image6 };
    for (std::size_t i = 0; i < images.size(); ++i) {
        o.images.at(i) = images.at(i)->isVisibleTo(&f1);
    }
    o.enchantEnabled = f1.Command1->isEnabled();
    o.enchantShown = running && f1.isVisible();
    o.zat = f1.zat;
    o.sh1 = f1.sh1;
    o.sh2 = f1.sh2;
    o.att = f1.att;
    o.def = f1.def;
    o.hit = f2.Label2->caption().toStdString();
    o.battleLevel = f2.Label4->caption().toStdString();
    o.equipmentShown = f2.Label7->visible();
    o.bossX2 = f2.Line1->X2();
    o.playerX2 = f2.Line2->X2();
    o.bossShown = f2.Line1->visible();
    o.playerShown = f2.Line2->visible();
    o.battleShown = running && f2.isVisible();
    for (const QString &message : game.box.shown) {
        o.messages.push_back(message.toStdString());
    }
    o.ends.assign(game.end.statuses.begin(), game.end.statuses.end());
    for (const QString &asked : game.random.log) {
        o.randomLog += asked == QLatin1String("reseed") ? 'R' : 'D';
    }
    o.drewTooMuch = game.random.exhausted;
    return o;
}

// A double-click where Image1 lies, delivered to whatever visible control is there, as the
// window would route it. Unlike Game::doubleClickAt it processes no events afterwards, so
// the window is never exposed and later presses repaint nothing: painting every press made
// the whole run several times slower.
void doubleClickInPlace(QWidget *control)
{
    QWidget *window = control->window();
    QWidget *target = window->childAt(control->mapTo(window, control->rect().center()));
    QTest::mouseDClick(target != nullptr ? target : window, Qt::LeftButton);
}

// The player's own input for each command: mouse events on the control, a double-click
// where Image1 lies, and the window manager's close request. A share of the sequences
// double-clicks through the window's own event route, which also lets the windows paint.
void giveScreens(Command command, bool throughWindow)
{
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    switch (command) {
    case Command::Attempt:
        Game::click(f1.Command1);
        break;
    case Command::Reset:
        Game::click(f1.Command2);
        break;
    case Command::Gate:
        Game::click(f1.Command3);
        break;
    case Command::Bonus:
        if (throughWindow) {
            Game::doubleClickAt(f1.Image1);
        } else {
            doubleClickInPlace(f1.Image1);
        }
        break;
    case Command::LevelClick:
        Game::click(f1.Label3);
        break;
    case Command::Turn:
        Game::click(f2.Command3);
        break;
    case Command::Exit:
        Game::click(f2.Command1);
        break;
    case Command::CloseEnchant:
        f1.close();
        break;
    case Command::CloseBattle:
        f2.close();
        break;
    }
}

struct Failure
{
    std::size_t step; // commands given before the difference showed; 0 is the start-up
    std::string what;
};

struct Run
{
    std::vector<Command> given;
    std::size_t drawsTaken = 0;
    std::optional<Failure> failure;
    model::Observation last;
};

// Plays one sequence on a fresh game and on the model, comparing after the start and after
// every command. next() offers the command to give, or nothing to stop.
Run play(const std::vector<float> &draws, bool throughWindow,
    const std::function<std::optional<Command>(const model::Game &)> &next)
{
    Run run;
    Game game(QList<float>(draws.begin(), draws.end()));
    try {
        model::Game expected(draws);
        auto compare = [&] {
            run.last = observeScreens(game);
            run.drawsTaken = expected.drawsTaken();
            if (!(expected.observe() == run.last)) {
                run.failure = Failure { run.given.size(), model::difference(expected.observe(), run.last) };
            }
            return !run.failure;
        };
        if (!compare()) {
            return run;
        }
        while (!expected.ended()) {
            const std::optional<Command> command = next(expected);
            if (!command) {
                break;
            }
            game.random.log.clear();
            expected.clearLog();
            run.given.push_back(*command);
            expected.give(*command);
            giveScreens(*command, throughWindow);
            if (!compare()) {
                return run;
            }
        }
    } catch (const std::exception &error) {
        run.failure = Failure { run.given.size(), std::string("the model stopped: ") + error.what() };
    }
    return run;
}

// Gives the listed commands in order, passing over those a player could not give now.
Run replay(const std::vector<float> &draws, bool throughWindow, const std::vector<Command> &commands)
{
    std::size_t at = 0;
    return play(draws, throughWindow, [&](const model::Game &game) -> std::optional<Command> {
        while (at < commands.size()) {
            const Command command = commands.at(at++);
            if (game.canGive(command)) {
                return command;
            }
        }
        return std::nullopt;
    });
}

// Drops runs of commands, halving the run length, as long as the shorter sequence still
// shows a difference; each try plays on a fresh game.
Run shrink(const std::vector<float> &draws, bool throughWindow, Run failing)
{
    failing.given.resize(failing.failure->step);
    for (std::size_t chunk = std::max<std::size_t>(failing.given.size() / 2, 1); chunk >= 1;) {
        bool dropped = false;
        for (std::size_t start = 0; start < failing.given.size();) {
            std::vector<Command> shorter = failing.given;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                shorter.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, shorter.size())));
            Run candidate = replay(draws, throughWindow, shorter);
            if (candidate.failure) {
                candidate.given.resize(candidate.failure->step);
                failing = candidate;
                dropped = true;
            } else {
                start += chunk;
            }
        }
        if (!dropped) {
            if (chunk == 1) {
                break;
            }
            chunk /= 2;
        }
    }
    return failing;
}

std::string describe(std::uint64_t seed, bool throughWindow, const std::vector<float> &draws, const Run &run)
{
    std::ostringstream out;
    out.precision(std::numeric_limits<float>::max_digits10);
    out << "seed " << seed << (throughWindow ? " (double-clicks through the window)" : "") << ", " << run.given.size()
        << " commands after the start:";
    for (const Command command : run.given) {
        out << " [" << model::name(command) << ']';
    }
    out << "\ndraws in order:";
    for (std::size_t i = 0; i < run.drawsTaken && i < draws.size(); ++i) {
        out << ' ' << draws.at(i) << 'F';
    }
    out << "\ndifference after " << (run.failure->step == 0 ? "the start" : "the last command") << ":\n"
        << run.failure->what;
    return out.str();
}

} // namespace

// Random play on the real screens and on the model of the rules side by side: every input a
// player can give, in any order, and the draws at the edges of every chance and every step.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void randomPlayMatchesTheModel();
};

// After the start and after every command, the screens show what the rules say: every
// caption that changes, every visibility and the enabled button, both bars, the messages,
// the ends, and the order in which the random source was asked. The play must also reach
// the states that matter often enough for the comparison to mean something.
void TestModel::randomPlayMatchesTheModel()
{
    const Edges edges = makeEdges();
    const std::uint64_t baseSeed = testSeed(0x5EED0005);
    const int sequences = sequenceCount();
    int commands = 0;
    std::map<std::string, int> endings;
    int bonuses = 0;
    int fightsWithoutScrolls = 0;
    int fightsWithoutWeapons = 0;
    for (int i = 0; i < sequences; ++i) {
        const std::uint64_t seed = baseSeed + static_cast<std::uint64_t>(i);
        std::mt19937_64 rng(seed);
        const std::vector<float> draws = makeDraws(rng, edges);
        Player player { rng, std::array<double, 4> { 0, 1, 3, 10 }.at(rng() % 4) };
        const bool throughWindow = i % 10 == 0;
        int given = 0;
        const Run run = play(draws, throughWindow, [&](const model::Game &game) -> std::optional<Command> {
            if (given++ == longestSequence) {
                return std::nullopt;
            }
            return player.choose(game);
        });
        if (run.failure) {
            const Run shortest = shrink(draws, throughWindow, run);
            QFAIL(("the screens left the rules\n" + describe(seed, throughWindow, draws, shortest)).c_str());
        }
        commands += static_cast<int>(run.given.size());
        const model::Observation &o = run.last;
        endings[o.messages.empty() ? "no message" : o.messages.front()]++;
        bonuses += o.sh1 == 99 ? 1 : 0;
        fightsWithoutScrolls += o.scrolls == "0" ? 1 : 0;
        fightsWithoutWeapons += o.weapons == "0" ? 1 : 0;
    }
    qInfo("%d sequences from seed %llu on, %d commands; %d ended \"you win!\", %d \"Gravnok win!\", %d without "
          "a message; %d with the bonus, %d fought without scrolls, %d without weapons",
        sequences, static_cast<unsigned long long>(baseSeed), commands, endings["you win!"], endings["Gravnok win!"],
        endings["no message"], bonuses, fightsWithoutScrolls, fightsWithoutWeapons);
    // A share of the sequences must reach each kind of end, or the play tests too little; a
    // replay of a few sequences is not held to it.
    if (sequences < 1000) {
        return;
    }
    QVERIFY(endings["you win!"] > sequences / 10);
    QVERIFY(endings["Gravnok win!"] > sequences / 10);
    QVERIFY(bonuses > sequences / 10);
    QVERIFY(fightsWithoutScrolls > sequences / 50);
    QVERIFY(fightsWithoutWeapons > sequences / 50);
}

[[maybe_unused]] const bool tst_model = registerTest<TestModel>("tst_model");
#include "tst_model.moc"
