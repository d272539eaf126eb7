#include "fakes.h"
#include "registry.h"

#include <QTest>

#include <memory>

// The enchanting game: start-up, the enchant attempt, the reset, the fight gate, the
// equipment bonus, the level label and the end of the process from the enchant screen.
class TestEnchant : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpSetsDefaultsThenRunsTheFirstTurnHidden();
    void attempt_data();
    void attempt();
    void attemptOnAFreshWeaponReachesLevelThreeWithoutRolling();
    void lastScrollStartsTheFight_data();
    void lastScrollStartsTheFight();
    void reset_data();
    void reset();
    void fightGate_data();
    void fightGate();
    void equipmentBonus_data();
    void equipmentBonus();
    void equipmentBonusComesOnlyOnce();
    void levelLabelClickWritesTheLevel();
    void spaceAfterStartPressesTheEnchantButton();
    void closingTheEnchantWindowEndsTheProcess();
    void captionThatIsNoNumberEndsWithAnError();

private:
    std::unique_ptr<Game> game;
};

void TestEnchant::init()
{
    game = std::make_unique<Game>();
}

void TestEnchant::cleanup()
{
    QVERIFY2(!game->random.exhausted, "the game drew more numbers than the test scripted");
    game.reset();
}

// Start-up runs in a fixed order: the defaults first, then the first touch of the battle
// screen, whose first turn must see level 0, att and def 0, the button enabled and the
// counters full. Reordering the load would let that turn see unset chances or bonuses.
void TestEnchant::startUpSetsDefaultsThenRunsTheFirstTurnHidden()
{
    game.reset();
    game = std::make_unique<Game>(QList<float> { 0.95F, 0.5F });
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    QCOMPARE(game->random.log, (QStringList { "reseed", "reseed", "draw", "draw" }));
    QVERIFY(f1.isVisible());
    QVERIFY(!f2.isVisible());
    QVERIFY(!f1.Label4->visible());
    QVERIFY(f1.Image1->isVisibleTo(&f1));
    for (QWidget *image : { f1.Image2, f1.Image3, f1.Image4, f1.Image5, f1.Image6 }) {
        QVERIFY2(!image->isVisibleTo(&f1), qPrintable(image->objectName()));
    }
    QCOMPARE(f1.Label8->caption(), "40");
    QCOMPARE(f1.Label7->caption(), "7");
    QCOMPARE(f1.Label3->caption(), "0");
    QVERIFY(f1.Command1->isEnabled());
    QCOMPARE(f1.zat, 0);
    QCOMPARE(f1.sh1, 70);
    QCOMPARE(f1.sh2, 35);
    QCOMPARE(f1.att, 0);
    QCOMPARE(f1.def, 0);
    QVERIFY(!f2.Label7->visible());
    // k = 9 at level 0: the hit is 8991, the boss bar loses 89 and nothing for att.
    QCOMPARE(f2.Label2->caption(), "8991");
    QCOMPARE(f2.Line1->X2(), 4800.0F - 89);
    // c = floor(0.5 * 650) = 325, and def adds nothing.
    QCOMPARE(f2.Line2->X2(), 4800.0F - 325);
    QVERIFY(game->box.shown.isEmpty());
}

void TestEnchant::attempt_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("broken");

    QTest::addRow("level 0 rises without a roll") << 0 << false << QList<float> {} << 1 << false;
    QTest::addRow("level 2 rises without a roll") << 2 << false << QList<float> {} << 3 << false;
    // r = 69.0 < 70
    QTest::addRow("level 3 rolls against sh1 and rises") << 3 << false << QList<float> { 0.69F } << 4 << false;
    // 0.7f * 100 rounds to exactly 70.0f in single precision: equal to the chance fails.
    QTest::addRow("a roll equal to the chance fails") << 3 << false << QList<float> { 0.7F } << 3 << true;
    // r = 50 passes sh1 (70) but would fail sh2 (35).
    QTest::addRow("level 14 rolls against sh1") << 14 << false << QList<float> { 0.5F } << 15 << false;
    QTest::addRow("level 15 rolls against sh2 and breaks") << 15 << false << QList<float> { 0.5F } << 15 << true;
    QTest::addRow("level 15 rolls against sh2 and rises") << 15 << false << QList<float> { 0.34F } << 16 << false;
    QTest::addRow("the bonus's sh1 of 99 passes 98") << 3 << true << QList<float> { 0.98F } << 4 << false;
    QTest::addRow("the bonus's sh1 of 99 fails 99") << 3 << true << QList<float> { 0.99F } << 3 << true;
    QTest::addRow("the bonus's sh2 of 77 passes 76") << 20 << true << QList<float> { 0.76F } << 21 << false;
    QTest::addRow("the bonus's sh2 of 77 fails 77") << 20 << true << QList<float> { 0.77F } << 20 << true;
    // The largest draw below 1 still gives r < 100, so even a chance of 100 would pass.
    QTest::addRow("the largest draw fails") << 39 << true << QList<float> { 0.99999994F } << 39 << true;
    QTest::addRow("a level below 0 stays, with no roll") << -1 << false << QList<float> {} << -1 << false;
}

// One press of "Заточить": the level rises or the weapon breaks, both level labels show the
// level (never "--"), one scroll is spent and the random source is reseeded last.
void TestEnchant::attempt()
{
    QFETCH(int, level);
    QFETCH(bool, bonus);
    QFETCH(QList<float>, draws);
    QFETCH(int, levelAfter);
    QFETCH(bool, broken);
    Form1 &f1 = Game::f1();
    f1.zat = static_cast<qint16>(level);
    if (bonus) {
        f1.sh1 = 99;
        f1.sh2 = 77;
    }
    QStringList expectedLog(draws.size(), QStringLiteral("draw"));
    expectedLog << QStringLiteral("reseed");
    game->script(draws);

    Game::click(f1.Command1);

    QCOMPARE(f1.zat, levelAfter);
    QCOMPARE(f1.Label3->caption(), QString::number(levelAfter));
    QCOMPARE(Game::f2().Label4->caption(), QString::number(levelAfter));
    QCOMPARE(f1.Label4->visible(), broken);
    QCOMPARE(f1.Command1->isEnabled(), !broken);
    QCOMPARE(f1.Label8->caption(), "39");
    QCOMPARE(f1.Label7->caption(), "7");
    QCOMPARE(game->random.log, expectedLog);
    QVERIFY(f1.isVisible());
}

void TestEnchant::attemptOnAFreshWeaponReachesLevelThreeWithoutRolling()
{
    Form1 &f1 = Game::f1();
    game->script({});
    for (int i = 0; i < 3; ++i) {
        Game::click(f1.Command1);
    }
    QCOMPARE(f1.zat, 3);
    QCOMPARE(f1.Label3->caption(), "3");
    QCOMPARE(f1.Label8->caption(), "37");
    QCOMPARE(game->random.log, QStringList(3, QStringLiteral("reseed")));
}

void TestEnchant::lastScrollStartsTheFight_data()
{
    QTest::addColumn<QString>("scrolls");
    QTest::addColumn<float>("draw");
    QTest::addColumn<bool>("fight");
    QTest::addRow("the 40th attempt, a success") << "1" << 0.1F << true;
    QTest::addRow("the 40th attempt, even when it breaks the weapon") << "1" << 0.9F << true;
    QTest::addRow("the 39th attempt, broken: no fight") << "2" << 0.9F << false;
}

void TestEnchant::lastScrollStartsTheFight()
{
    QFETCH(QString, scrolls);
    QFETCH(float, draw);
    QFETCH(bool, fight);
    Form1 &f1 = Game::f1();
    f1.zat = 5;
    f1.Label8->setCaption(scrolls);
    game->script({ draw });
    Game::click(f1.Command1);
    QCOMPARE(f1.Label8->caption(), QString::number(scrolls.toInt() - 1));
    QCOMPARE(f1.isVisible(), !fight);
    QCOMPARE(Game::f2().isVisible(), fight);
    // Showing the battle screen runs no turn: the start-up hit is still there.
    QCOMPARE(game->random.log, (QStringList { "draw", "reseed" }));
}

void TestEnchant::reset_data()
{
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("weapons");
    QTest::addColumn<bool>("fight");
    QTest::addRow("a broken weapon is replaced") << true << "7" << false;
    QTest::addRow("a whole weapon still costs a weapon") << false << "7" << false;
    QTest::addRow("the last weapon starts the fight at level 0") << true << "1" << true;
}

void TestEnchant::reset()
{
    QFETCH(bool, broken);
    QFETCH(QString, weapons);
    QFETCH(bool, fight);
    Form1 &f1 = Game::f1();
    f1.zat = 9;
    f1.Label3->setCaption("9");
    f1.Label8->setCaption("12");
    f1.Label7->setCaption(weapons);
    if (broken) {
        f1.Label4->show();
        f1.Command1->setEnabled(false);
    }
    game->script({});
    Game::click(f1.Command2);
    QCOMPARE(f1.zat, 0);
    QCOMPARE(f1.Label3->caption(), "0");
    QCOMPARE(Game::f2().Label4->caption(), "0");
    QVERIFY(!f1.Label4->visible());
    QVERIFY(f1.Command1->isEnabled());
    QCOMPARE(f1.Label7->caption(), QString::number(weapons.toInt() - 1));
    QCOMPARE(f1.Label8->caption(), "12");
    QCOMPARE(f1.sh1, 70);
    QCOMPARE(f1.isVisible(), !fight);
    QCOMPARE(Game::f2().isVisible(), fight);
    QVERIFY(game->random.log.isEmpty());
}

void TestEnchant::fightGate_data()
{
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("scrolls");
    QTest::addColumn<bool>("fight");
    QTest::addRow("whole weapon at level 0 fights") << false << "40" << true;
    QTest::addRow("broken weapon with scrolls left stays") << true << "40" << false;
    QTest::addRow("broken weapon with no scroll left fights") << true << "0" << true;
    QTest::addRow("whole weapon with no scroll left fights") << false << "0" << true;
}

void TestEnchant::fightGate()
{
    QFETCH(bool, broken);
    QFETCH(QString, scrolls);
    QFETCH(bool, fight);
    Form1 &f1 = Game::f1();
    f1.Label8->setCaption(scrolls);
    if (broken) {
        f1.Label4->show();
        f1.Command1->setEnabled(false);
    }
    const QString hit = Game::f2().Label2->caption();
    game->script({});
    Game::click(f1.Command3);
    QCOMPARE(f1.isVisible(), !fight);
    QCOMPARE(Game::f2().isVisible(), fight);
    QCOMPARE(Game::f2().Label2->caption(), hit);
    QVERIFY(game->random.log.isEmpty());
    QVERIFY(game->box.shown.isEmpty());
}

void TestEnchant::equipmentBonus_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("granted");
    QTest::addRow("level 2: nothing") << 2 << false << false;
    QTest::addRow("level 3: granted") << 3 << false << true;
    QTest::addRow("level 3, broken: granted") << 3 << true << true;
    QTest::addRow("level 4: nothing") << 4 << false << false;
}

void TestEnchant::equipmentBonus()
{
    QFETCH(int, level);
    QFETCH(bool, broken);
    QFETCH(bool, granted);
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    f1.Label8->setCaption("30");
    f1.zat = static_cast<qint16>(level);
    f1.Label3->setCaption(QString::number(level));
    if (broken) {
        f1.Label4->show();
        f1.Command1->setEnabled(false);
    }
    Game::doubleClickAt(f1.Image1);

    QCOMPARE(f1.sh1, granted ? 99 : 70);
    QCOMPARE(f1.sh2, granted ? 77 : 35);
    QCOMPARE(f1.att, granted ? 100 : 0);
    QCOMPARE(f1.def, granted ? 100 : 0);
    QCOMPARE(f1.Image1->isVisibleTo(&f1), !granted);
    for (QWidget *image : { f1.Image2, f1.Image3, f1.Image4, f1.Image5, f1.Image6 }) {
        QCOMPARE(image->isVisibleTo(&f1), granted);
    }
    QCOMPARE(f2.Label7->visible(), granted);
    // The bonus leaves the level, the counters and the broken flag alone.
    QCOMPARE(f1.zat, level);
    QCOMPARE(f1.Label8->caption(), "30");
    QCOMPARE(f1.Label7->caption(), "7");
    QCOMPARE(f1.Label4->visible(), broken);
    QCOMPARE(f1.Command1->isEnabled(), !broken);
}

// Once granted, Image4 covers the place of the hidden Image1, so a second double-click
// there reaches no handler and cannot restore or repeat anything.
void TestEnchant::equipmentBonusComesOnlyOnce()
{
    Form1 &f1 = Game::f1();
    f1.Label3->setCaption("3");
    Game::doubleClickAt(f1.Image1);
    QCOMPARE(f1.sh1, 99);
    f1.sh1 = 70;
    Game::doubleClickAt(f1.Image1);
    QCOMPARE(f1.sh1, 70);
    QVERIFY(f1.Image4->isVisibleTo(&f1));
    QVERIFY(!f1.Image1->isVisibleTo(&f1));
}

void TestEnchant::levelLabelClickWritesTheLevel()
{
    Form1 &f1 = Game::f1();
    f1.Label3->setCaption("--");
    Game::click(f1.Label3);
    QCOMPARE(f1.Label3->caption(), "0");
    f1.zat = 12;
    Game::click(f1.Label3);
    QCOMPARE(f1.Label3->caption(), "12");
}

void TestEnchant::spaceAfterStartPressesTheEnchantButton()
{
    Form1 &f1 = Game::f1();
    QVERIFY(QTest::qWaitForWindowActive(&f1));
    QCOMPARE(QApplication::focusWidget(), f1.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f1.Label8->caption(), "39");
}

void TestEnchant::closingTheEnchantWindowEndsTheProcess()
{
    Game::f1().close();
    QCOMPARE(game->end.statuses, QList<int> { 0 });
    QVERIFY(game->box.shown.isEmpty());
}

// A caption read as a number that is none stops the handler at that step: one message box
// names the error and the process ends with a failure status; the gate never runs.
void TestEnchant::captionThatIsNoNumberEndsWithAnError()
{
    Form1 &f1 = Game::f1();
    f1.Label8->setCaption("abc");
    game->script({});
    Game::click(f1.Command1);
    QCOMPARE(game->box.shown.size(), 1);
    QVERIFY2(game->box.shown.first().contains("abc"), qPrintable(game->box.shown.first()));
    QCOMPARE(game->end.statuses, QList<int> { 1 });
    QCOMPARE(f1.Label8->caption(), "abc");
    QVERIFY(f1.isVisible());
    QVERIFY(!Game::f2().isVisible());
}

[[maybe_unused]] const bool tst_enchant = registerTest<TestEnchant>("tst_enchant");
#include "tst_enchant.moc"
