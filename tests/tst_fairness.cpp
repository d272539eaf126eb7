#include "chi_square.h"
#include "fakes.h"
#include "registry.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <unordered_set>

// The game's random source under the real screens: the rolls, the hit and the counter-hit are
// as fair as the rules say, and reseeding from the clock many times within one clock tick
// still starts streams apart. Only the message box and the end of the process are faked, and,
// so that a run replays, the clock that seeds the source counts on from the test's seed; one
// row rolls on the real clock, with a bound that a fair source misses once in 10^9 runs or less.
class TestFairness : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void successRateMatchesTheChance_data();
    void successRateMatchesTheChance();
    void hitAndCounterHitAreUniform();
    void reseedsInATightLoopStartApart();

private:
    std::unique_ptr<Game> game;
    std::unique_ptr<ReplayableClockRandom> replayable;
};

namespace {

// Bounds that a fair source misses less than once in 10^9 runs: a two-sided normal quantile,
// and the chi-square tail.
constexpr double zBound = 6.11;
constexpr double significance = 1e-9;
// Rolls enough to find a chance off by `shift` with probability 0.999 (one-sided quantile
// 3.09) inside the bound: n = ((zBound + 3.09) sqrt(p (1 - p)) / shift)^2. A fault in the rules
// shifts a chance by one per cent or more (some 178,000 rolls at 70 %, 8,400 at 99 %); a real
// clock that seeded streams alike would shift it far more, so its row looks for 3 per cent.
int rollsFor(double p, double shift)
{
    const double n = std::pow((zBound + 3.09) * std::sqrt(p * (1 - p)) / shift, 2);
    return static_cast<int>(std::ceil(n)) * (soaking() ? 10 : 1);
}
// A counter-hit drawn over 649 values in place of 650 leaves one bin empty, which adds n / 650
// to the statistic's usual 649; 300,000 turns put it some 220 above the critical value at 649
// degrees of freedom (about 890), six of the statistic's standard deviations (sqrt(2 * 649)).
int turns()
{
    return soaking() ? 3000000 : 300000;
}
constexpr int reseeds = 100000;

double uniformChiSquare(const std::vector<long> &counts, long total)
{
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double statistic = 0;
    for (const long count : counts) {
        statistic += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) / expected;
    }
    return statistic;
}

} // namespace

void TestFairness::init()
{
    game = std::make_unique<Game>();
    game->script({});
    replayable = std::make_unique<ReplayableClockRandom>(testSeed(20261213));
    ui::setRandomSource(replayable.get());
}

void TestFairness::cleanup()
{
    const bool scripted = !game->random.log.isEmpty();
    game.reset();
    ui::setRandomSource(nullptr);
    replayable.reset();
    QVERIFY2(!scripted, "the game asked the scripted source, not the real one");
}

void TestFairness::successRateMatchesTheChance_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("chance");
    QTest::addColumn<bool>("realClock");
    QTest::addRow("level 3 against sh1 70") << 3 << 70 << false;
    QTest::addRow("level 15 against sh2 35") << 15 << 35 << false;
    QTest::addRow("level 3 against the bonus's sh1 99") << 3 << 99 << false;
    QTest::addRow("level 15 against the bonus's sh2 77") << 15 << 77 << false;
    QTest::addRow("level 3 against sh1 70 on the real clock") << 3 << 70 << true;
}

// Presses "Заточить" at a level that rolls, mending the weapon after each break; the share
// of presses that raise the level is a binomial proportion with p = chance / 100, so it lies
// within zBound standard deviations, sqrt(p (1 - p) / n), of the chance.
void TestFairness::successRateMatchesTheChance()
{
    QFETCH(int, level);
    QFETCH(int, chance);
    QFETCH(bool, realClock);
    if (realClock) {
        ui::setRandomSource(nullptr);
    }
    const double p = chance / 100.0;
    const int rollsPerChance = rollsFor(p, realClock ? 0.03 : 0.01);
    Form1 &f1 = Game::f1();
    (level < 15 ? f1.sh1 : f1.sh2) = static_cast<qint16>(chance);
    f1.Label8->setCaption(QStringLiteral("1000000000"));
    long risen = 0;
    for (int i = 0; i < rollsPerChance; ++i) {
        f1.zat = static_cast<qint16>(level);
        if (!f1.Command1->isEnabled()) {
            f1.Label4->hide();
            f1.Command1->setEnabled(true);
        }
        Game::click(f1.Command1);
        risen += f1.zat == level + 1 ? 1 : 0;
    }
    const double rate = static_cast<double>(risen) / rollsPerChance;
    const double sigma = std::sqrt(p * (1 - p) / rollsPerChance);
    qInfo("%d rolls against %d: success rate %.5f, %+.2f standard deviations (sigma %.6f, bound %.5f..%.5f)",
        rollsPerChance, chance, rate, (rate - p) / sigma, sigma, p - zBound * sigma, p + zBound * sigma);
    QVERIFY(std::fabs(rate - p) <= zBound * sigma);
    QCOMPARE(f1.Label8->caption(), QString::number(1000000000 - rollsPerChance));
}

// Turns at level 0 with no bonus on full bars: the hit label shows 999 k and the player bar
// loses c, so k and c are read off the screen. Both must be uniform, k over 0 to 9 and c
// over 0 to 649, by Pearson's chi-square at p > 10^-9.
void TestFairness::hitAndCounterHitAreUniform()
{
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    Game::click(f1.Command3);
    QVERIFY(f2.isVisible());
    std::vector<long> k(10);
    std::vector<long> c(650);
    const int turns = ::turns();
    for (int i = 0; i < turns; ++i) {
        f2.Line1->setX2(4800);
        f2.Line2->setX2(4800);
        Game::click(f2.Command3);
        ++k.at(static_cast<std::size_t>(f2.Label2->caption().toInt() / 999));
        ++c.at(static_cast<std::size_t>(4800 - f2.Line2->X2()));
    }
    QVERIFY(f2.isVisible());
    QVERIFY(game->end.statuses.isEmpty());
    struct Figure
    {
        const char *name;
        const std::vector<long> &counts;
    };
    for (const auto &[name, counts] : { Figure { "k", k }, Figure { "c", c } }) {
        const int degrees = static_cast<int>(counts.size()) - 1;
        const double statistic = uniformChiSquare(counts, turns);
        const double critical = chiSquareCriticalValue(significance, degrees);
        qInfo("%d turns: %s over %zu values, chi-square %.2f with %d degrees of freedom, p = %.4f, critical value "
              "at p = 1e-9: %.2f",
            turns, name, counts.size(), statistic, degrees, chiSquareUpperTail(statistic, degrees), critical);
        QVERIFY2(statistic < critical, name);
    }
}

// Reseeds back to back on the real clock, far faster than it ticks, must still start
// different streams.
// A first draw alone has only 2^24 values, so even an ideal source repeats some of 10^5 of
// them by chance (about n^2 / 2^25, some 300): the first draws must repeat no more than an
// ideal source would within zBound standard deviations, and the streams, told apart by their
// first two draws, must be at least 99.9 % distinct.
void TestFairness::reseedsInATightLoopStartApart()
{
    ui::setRandomSource(nullptr);
    std::unordered_set<float> firsts;
    std::unordered_set<quint64> streams;
    for (int i = 0; i < reseeds; ++i) {
        ui::randomize();
        const float first = ui::rnd();
        const float second = ui::rnd();
        firsts.insert(first);
        streams.insert(static_cast<quint64>(first * 16777216.0F) << 24U | static_cast<quint64>(second * 16777216.0F));
    }
    const double values = 16777216.0;
    const double idealDistinct = values * (1 - std::pow(1 - 1 / values, reseeds));
    const double idealRepeats = reseeds - idealDistinct;
    const double repeats = reseeds - static_cast<double>(firsts.size());
    const double streamShare = static_cast<double>(streams.size()) / reseeds;
    qInfo("%d reseeds: %zu distinct first draws (%.3f %%; an ideal source gives %.1f, %.3f %%), %zu distinct streams "
          "(%.3f %%)",
        reseeds, firsts.size(), 100.0 * static_cast<double>(firsts.size()) / reseeds, idealDistinct,
        100.0 * idealDistinct / reseeds, streams.size(), 100 * streamShare);
    QVERIFY(repeats <= idealRepeats + zBound * std::sqrt(idealRepeats));
    QVERIFY(streamShare >= 0.999);
}

[[maybe_unused]] const bool tst_fairness = registerTest<TestFairness>("tst_fairness");
#include "tst_fairness.moc"
