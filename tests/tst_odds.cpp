#include "chi_square.h"
#include "fakes.h"

#include "registry.h"
#include "tools/odds/battle.h"
#include "tools/odds/enchanting.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>

// Whole games on the real screens, with the game's random source, against the exact odds that
// the odds tool publishes. Only the message box and the end of the process are replaced, so
// every draw, narrowing, caption round trip and gate of the game is what a player meets (the
// clock that seeds the source counts on from the test's seed, so that a run replays); a
// rule the program breaks (a wrong chance, an off-by-one in a counter, a turn that reads the
// wrong level) shifts the distribution of the fight level or of the winner away from the
// computed one, and the chi-square test sees it.
class TestOdds : public QObject
{
    Q_OBJECT

private slots:
    void criticalValueMatchesTables_data();
    void criticalValueMatchesTables();
    void chiSquareMergesSmallBinsAndNamesTheDifference();
    void gamesFollowTheExactOdds();
};

namespace {

// Missed by a game that follows the odds less than once in 10^9 runs.
constexpr double alpha = 1e-9;
int games()
{
    return soaking() ? 100000 : 10000;
}
// Far more than a game can use (40 scrolls and 7 weapons; a fight of a few dozen turns at
// most), so reaching it means the game stopped ending.
constexpr int pressLimit = 1000;

struct Tally
{
    std::array<long, odds::levels> level {};
    long wins = 0;
    long losses = 0;
};

// The runtime as a player has it, random source and all, but for the message box and the end
// of the process, which the test has to see rather than suffer.
struct RealGames
{
    RealGames()
    {
        ui::setRandomSource(&random);
        ui::setMessageBox(&box);
    }
    ~RealGames()
    {
        ui::Screen::destroyAll();
        ui::setRandomSource(nullptr);
        ui::setMessageBox(nullptr);
        ui::setProcessEnd(nullptr);
    }
    RealGames(const RealGames &) = delete;
    RealGames &operator=(const RealGames &) = delete;

    ReplayableClockRandom random { testSeed(20261213) };
    FakeMessageBox box;
    FakeEnd end;
};

// Follows "enchant until it breaks, then the next weapon" by pressing the real buttons, then
// presses "жахнуть еще!" until a message box ends the game. Returns false unless the game
// ended with one message box.
bool playOne(Tally &tally, RealGames &real)
{
    real.box.shown.clear();
    ui::setProcessEnd(&real.end); // forgets the end of the game before
    ui::start<Form1>();
    Form1 &f1 = Form1::instance();
    int presses = 0;
    for (; f1.isVisible() && presses < pressLimit; ++presses) {
        Game::click(f1.Command1->isEnabled() ? f1.Command1 : f1.Command2);
    }
    ++tally.level.at(f1.zat);
    Form2 &f2 = Form2::instance();
    for (; !ui::ended() && presses < pressLimit; ++presses) {
        Game::click(f2.Command3);
    }
    const FakeMessageBox &box = real.box;
    if (!ui::ended() || box.shown.size() != 1) {
        return false;
    }
    (box.shown.constFirst() == QLatin1String("you win!") ? tally.wins : tally.losses) += 1;
    ui::Screen::destroyAll();
    return true;
}

} // namespace

void TestOdds::criticalValueMatchesTables_data()
{
    QTest::addColumn<int>("degreesOfFreedom");
    QTest::addColumn<double>("critical");

    // Upper 0.1 % points of the chi-square distribution, from published tables.
    QTest::addRow("1 degree") << 1 << 10.828;
    // With 2 degrees the tail is exp(-x / 2), so the point is 2 ln 1000 = 13.8155.
    QTest::addRow("2 degrees") << 2 << 13.816;
    QTest::addRow("10 degrees") << 10 << 29.588;
    QTest::addRow("30 degrees") << 30 << 59.703;
}

void TestOdds::criticalValueMatchesTables()
{
    QFETCH(int, degreesOfFreedom);
    QFETCH(double, critical);
    QCOMPARE(std::round(chiSquareCriticalValue(0.001, degreesOfFreedom) * 1000) / 1000, critical);
}

// Bins expecting fewer than 5 are merged with the next, and a short tail with the bin
// before it; the statistic is then taken over the merged bins.
void TestOdds::chiSquareMergesSmallBinsAndNamesTheDifference()
{
    const ChiSquare result
        = chiSquare({ { "a", 50, 40 }, { "b", 3, 4 }, { "c", 4, 6 }, { "d", 40, 50 }, { "e", 3, 0 } });
    QCOMPARE(result.bins.size(), std::size_t(3));
    QCOMPARE(result.bins[1].name, QStringLiteral("b to c"));
    QCOMPARE(result.bins[2].name, QStringLiteral("d to e"));
    QCOMPARE(result.degreesOfFreedom, 2);
    // (40 - 50)^2 / 50 + (10 - 7)^2 / 7 + (50 - 43)^2 / 43
    QCOMPARE(result.statistic, 2.0 + 9.0 / 7 + 49.0 / 43);
    QVERIFY(result.differences().startsWith(QStringLiteral("a: observed 40, expected 50.0")));
}

// Without the equipment bonus, so 10,000 games fit the time a test may take; the bonus
// changes only the chances, att and def, which the enchant and battle tests pin down.
void TestOdds::gamesFollowTheExactOdds()
{
    const odds::Policy policy { -1, false };
    const odds::FightStart start = odds::fightStart(policy);
    const std::vector<odds::FightOdds> fight = odds::fightOddsByLevel(policy.bonusInFight());

    QElapsedTimer timer;
    timer.start();
    Tally tally;
    const int games = ::games();
    {
        RealGames real;
        for (int game = 0; game < games; ++game) {
            QVERIFY2(
                playOne(tally, real), qPrintable(QStringLiteral("game %1 did not end with one message box").arg(game)));
        }
    }
    qInfo("%d games in %lld ms", games, static_cast<long long>(timer.elapsed()));

    std::vector<Bin> levels;
    double win = 0;
    for (int level = 0; level < odds::levels; ++level) {
        levels.push_back({ QStringLiteral("level %1").arg(level), games * start.at(level), tally.level.at(level) });
        win += start.at(level) * fight.at(level).win;
    }
    const std::vector<Bin> winners { { QStringLiteral("player wins"), games * win, tally.wins },
        { QStringLiteral("boss wins"), games * (1 - win), tally.losses } };

    for (const auto &[what, bins] : { std::pair { "fight level", levels }, std::pair { "winner", winners } }) {
        const ChiSquare result = chiSquare(bins);
        const double critical = chiSquareCriticalValue(alpha, result.degreesOfFreedom);
        const QString summary
            = QStringLiteral("%1: chi-square %2 over %3 bins (%4 degrees of freedom), p = %5, critical %6")
                  .arg(QLatin1String(what))
                  .arg(result.statistic, 0, 'f', 2)
                  .arg(result.bins.size())
                  .arg(result.degreesOfFreedom)
                  .arg(result.pValue, 0, 'g', 3)
                  .arg(critical, 0, 'f', 2);
        qInfo("%s", qPrintable(summary));
        QVERIFY2(result.pValue > alpha, qPrintable(summary + QStringLiteral("; ") + result.differences()));
    }
}

[[maybe_unused]] const bool tst_odds = registerTest<TestOdds>("tst_odds");
#include "tst_odds.moc"
