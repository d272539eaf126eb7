// Computes the game's exact odds and writes them as tables and charts:
//   enchant-odds [directory]   (docs/odds by default)
// Nothing is sampled: every figure comes from the distributions over all paths of the game.

#include "tools/odds/battle.h"
#include "tools/odds/charts.h"
#include "tools/odds/enchanting.h"
#include "tools/odds/grid.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace odds;

// Twelve significant digits in Qt's general format, which switches to exponent form for small
// values, so tiny chances keep their digits instead of printing as a run of zeros.
QString number(double value)
{
    return QString::number(value, 'g', 12);
}

// One CSV file in dir, truncated and opened as text when built, with the header as its first line;
// each row joins its cells with commas as they stand, with no quoting.
class Csv
{
public:
    Csv(const QDir &dir, const QString &name, const QString &header)
        : file(dir.filePath(name))
    {
        // A file that cannot be opened ends the whole program with status 1.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
        out.setDevice(&file);
        out << header << '\n';
    }

    void row(const QStringList &cells) { out << cells.join(QLatin1Char(',')) << '\n'; }

private:
    // file is declared before out, so out is destroyed first and flushes its buffer into a file
    // that is still open.
    QFile file;
    QTextStream out;
};

// Writes image as a PNG under name in dir; a failed write ends the program with status 1, as Csv
// does.
void save(const QImage &image, const QDir &dir, const QString &name)
{
    if (!image.save(dir.filePath(name), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name)));
        std::exit(1);
    }
}

// One policy, the distribution of how and at what level the fight starts under it, and win, the
// chance the player beats the boss over all those starts.
struct Outcome
{
    Policy policy;
    FightStart start;
    double win = 0;
};

// Builds 84 outcomes: bonus off, then on, each with stopAt from -1 (enchant until it breaks) to
// maxLevel. The win chance is the sum over levels of the chance the fight starts there times the
// chance of winning a fight at that level. Both vectors must hold at least maxLevel + 1 entries.
std::vector<Outcome> everyPolicy(const std::vector<FightOdds> &without, const std::vector<FightOdds> &with)
{
    std::vector<Outcome> outcomes;
    for (const bool bonus : { false, true }) {
        for (int stopAt = -1; stopAt <= maxLevel; ++stopAt) {
            Outcome o { Policy { stopAt, bonus }, fightStart(Policy { stopAt, bonus }) };
            // The bonus table is used only when bonusInFight(). For example, stopAt 2 with bonus
            // fights before the label shows 3, so it takes without.
            const auto &fight = o.policy.bonusInFight() ? with : without;
            for (int level = 0; level <= maxLevel; ++level) {
                o.win += o.start.at(level) * fight.at(level).win;
            }
            outcomes.push_back(o);
        }
    }
    return outcomes;
}

// Writes grid.csv: one row for each of the four enchant chances with the grid points whose roll
// falls below it, then 10 hit-factor rows and 650 counter-hit rows, 664 rows under the header.
void writeGrid(const QDir &dir)
{
    Csv csv(dir, QStringLiteral("grid.csv"), QStringLiteral("draw,value,grid_points,probability"));
    for (const int chance : { highChance, lowChance, highChanceWithBonus, lowChanceWithBonus }) {
        csv.row({ QStringLiteral("enchant roll below"), QString::number(chance), QString::number(successPoints(chance)),
            number(successChance(chance)) });
    }
    for (int k = 0; k < 10; ++k) {
        csv.row({ QStringLiteral("hit factor k"), QString::number(k), QString::number(gridCounts().hitFactor.at(k)),
            number(hitFactorChance(k)) });
    }
    for (int c = 0; c < 650; ++c) {
        csv.row({ QStringLiteral("counter-hit"), QString::number(c), QString::number(gridCounts().counterHit.at(c)),
            number(counterHitChance(c)) });
    }
}

// Writes five CSV files: grid.csv; reach.csv and win_by_level.csv with one row per level 0 to 40;
// fight_level.csv with one row per policy and level, 84 × 41 = 3444 rows; and policies.csv with
// one row per policy.
void writeTables(const QDir &dir, const std::vector<FightOdds> &without, const std::vector<FightOdds> &with,
    const std::vector<Outcome> &outcomes)
{
    writeGrid(dir);
    Csv reach(dir, QStringLiteral("reach.csv"), QStringLiteral("level,fresh_weapon_reaches,with_bonus"));
    Csv win(dir, QStringLiteral("win_by_level.csv"),
        QStringLiteral("level,win,win_with_bonus,mean_turns,mean_turns_with_bonus"));
    for (int level = 0; level <= maxLevel; ++level) {
        reach.row({ QString::number(level), number(reachChance(level, false)), number(reachChance(level, true)) });
        win.row({ QString::number(level), number(without.at(level).win), number(with.at(level).win),
            number(without.at(level).meanTurns), number(with.at(level).meanTurns) });
    }

    // This Csv named levels hides the constant odds::levels for the rest of the function, so the
    // loops here run to maxLevel.
    Csv levels(dir, QStringLiteral("fight_level.csv"),
        QStringLiteral("policy,bonus,level,probability,chosen,last_scroll,last_weapon"));
    Csv policies(dir, QStringLiteral("policies.csv"),
        QStringLiteral("policy,bonus,bonus_in_fight,win,mean_level,chosen,last_scroll,last_weapon"));
    for (const Outcome &o : outcomes) {
        const QString name = QString::fromStdString(o.policy.name());
        const QString bonus = QString::number(o.policy.bonus ? 1 : 0);
        for (int level = 0; level <= maxLevel; ++level) {
            // Rows 0, 1 and 2 of probability follow the order of Start's enumerators: Chosen,
            // LastScroll, LastWeapon.
            levels.row({ name, bonus, QString::number(level), number(o.start.at(level)),
                number(o.start.probability[0].at(level)), number(o.start.probability[1].at(level)),
                number(o.start.probability[2].at(level)) });
        }
        // bonus_in_fight differs from bonus only for bonus policies that stop at 0, 1 or 2.
        policies.row({ name, bonus, QString::number(o.policy.bonusInFight() ? 1 : 0), number(o.win),
            number(o.start.meanLevel()), number(o.start.by(Start::Chosen)), number(o.start.by(Start::LastScroll)),
            number(o.start.by(Start::LastWeapon)) });
    }
}

// Grey marks the series without the bonus, red the series with it, in every bar chart.
const QColor plain(0x9a, 0x9a, 0x9a);
const QColor bonusColour(0xc0, 0x39, 0x2b);

// The outcome with this stopAt and bonus. Callers ask only for pairs everyPolicy built, so the
// search always finds one.
const Outcome &find(const std::vector<Outcome> &outcomes, int stopAt, bool bonus)
{
    return *std::find_if(outcomes.begin(), outcomes.end(),
        [&](const Outcome &o) { return o.policy.stopAt == stopAt && o.policy.bonus == bonus; });
}

void drawCharts(const QDir &dir, const std::vector<FightOdds> &without, const std::vector<FightOdds> &with,
    const std::vector<Outcome> &outcomes)
{
    QStringList levelNames;
    for (int level = 0; level <= maxLevel; ++level) {
        levelNames << QString::number(level);
    }

    // One series per bonus setting for the policy stopAt -1, with a bar for each of the 41 levels.
    BarChart untilBreak { QStringLiteral("Level the fight starts at: enchant until it breaks, then the next weapon"),
        QStringLiteral("enchant level when the fight starts"), QStringLiteral("probability"), levelNames, {} };
    for (const bool bonus : { false, true }) {
        const FightStart &start = find(outcomes, -1, bonus).start;
        Series s { bonus ? QStringLiteral("with the equipment bonus") : QStringLiteral("without the bonus"),
            bonus ? bonusColour : plain, {} };
        for (int level = 0; level <= maxLevel; ++level) {
            s.values.push_back(start.at(level));
        }
        untilBreak.series.push_back(s);
    }
    save(drawBars(untilBreak), dir, QStringLiteral("fight_level_until_break.png"));

    // win_by_level.png shows levels 0 to 30 only, though win_by_level.csv holds all 41.
    const int shownLevels = 31;
    BarChart byLevel { QStringLiteral("Chance to beat the boss, by the level the fight starts at"),
        QStringLiteral("enchant level"), QStringLiteral("player wins"), levelNames.mid(0, shownLevels),
        { { QStringLiteral("without the bonus"), plain, {} },
            { QStringLiteral("with the equipment bonus"), bonusColour, {} } } };
    for (int level = 0; level < shownLevels; ++level) {
        byLevel.series[0].values.push_back(without.at(level).win);
        byLevel.series[1].values.push_back(with.at(level).win);
    }
    save(drawBars(byLevel), dir, QStringLiteral("win_by_level.png"));

    // The first category "B" is stopAt -1, and each series starts with that policy's win. The loop
    // then appends stops 0 to 25, so categories and values stay aligned at 27 each.
    const int shownStops = 26;
    BarChart byPolicy { QStringLiteral("Chance to beat the boss, by policy"),
        QStringLiteral("policy: enchant until it breaks (B), or stop at level N and fight"),
        QStringLiteral("player wins"), { QStringLiteral("B") },
        { { QStringLiteral("without the bonus"), plain, { find(outcomes, -1, false).win } },
            { QStringLiteral("with the equipment bonus"), bonusColour, { find(outcomes, -1, true).win } } } };
    for (int stopAt = 0; stopAt < shownStops; ++stopAt) {
        byPolicy.categories << QString::number(stopAt);
        byPolicy.series[0].values.push_back(find(outcomes, stopAt, false).win);
        byPolicy.series[1].values.push_back(find(outcomes, stopAt, true).win);
    }
    save(drawBars(byPolicy), dir, QStringLiteral("win_by_policy.png"));

    // One panel per bonus setting, each a 41 × 41 grid: a row for each stopAt 0 to 40 and a cell
    // for each level the fight starts at.
    HeatMap stops { QStringLiteral("Level the fight starts at, for \"stop at level N and fight\""),
        QStringLiteral("enchant level when the fight starts"), QStringLiteral("stop at level N"), levelNames, {}, {} };
    for (const bool bonus : { false, true }) {
        HeatPanel panel { bonus ? QStringLiteral("with the equipment bonus") : QStringLiteral("without the bonus"),
            {} };
        for (int stopAt = 0; stopAt <= maxLevel; ++stopAt) {
            const FightStart &start = find(outcomes, stopAt, bonus).start;
            std::vector<double> row;
            for (int level = 0; level <= maxLevel; ++level) {
                row.push_back(start.at(level));
            }
            panel.cell.push_back(row);
        }
        stops.panels.push_back(panel);
    }
    // The row labels reuse levelNames, since stopAt runs over the same 0 to 40 as the levels.
    stops.rows = levelNames;
    save(drawHeatMap(stops), dir, QStringLiteral("fight_level_stop_at.png"));
}

// Prints to stdout reach and win chances at a few fixed levels, then one line per policy in
// everyPolicy's order.
void printHeadlines(
    const std::vector<FightOdds> &without, const std::vector<FightOdds> &with, const std::vector<Outcome> &outcomes)
{
    for (const int level : { 5, 10, 15, 20 }) {
        std::printf("a fresh weapon reaches +%d: %.6g, with the bonus %.6g\n", level, reachChance(level, false),
            reachChance(level, true));
    }
    for (const int level : { 0, 3, 5, 7, 10, 15 }) {
        std::printf("win at level %d: %.6g, with the bonus %.6g\n", level, without.at(level).win, with.at(level).win);
    }
    for (const Outcome &o : outcomes) {
        std::printf("%-16s bonus %d: win %.6g, mean level %.4g, chosen %.6g, last scroll %.6g, last weapon %.6g\n",
            o.policy.name().c_str(), o.policy.bonus ? 1 : 0, o.win, o.start.meanLevel(), o.start.by(Start::Chosen),
            o.start.by(Start::LastScroll), o.start.by(Start::LastWeapon));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Charts are drawn into images; no display is needed or wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Drawing text into the chart images needs a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    // The output directory is the first argument if given, else docs/odds relative to the working
    // directory.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/odds");
    QDir dir;
    // mkpath creates any missing parents and also succeeds when the directory already exists.
    if (!dir.mkpath(path)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
        return 1;
    }
    dir.setPath(path);

    // Win odds for each starting level are computed once per bonus setting and shared by the
    // policies, tables and charts. Every step after this reads both vectors.
    const std::vector<FightOdds> without = fightOddsByLevel(false);
    const std::vector<FightOdds> with = fightOddsByLevel(true);
    const std::vector<Outcome> outcomes = everyPolicy(without, with);
    writeTables(dir, without, with, outcomes);
    drawCharts(dir, without, with, outcomes);
    printHeadlines(without, with, outcomes);
    return 0;
}
