#include "fakes.h"
#include "registry.h"

#include <QTest>

#include <memory>

// The battle turn with scripted draws, and the battle screen's commands and lifetime.
class TestBattle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void turn_data();
    void turn();
    void battleEnds_data();
    void battleEnds();
    void retreatTurnStillStrikesAndStillEnds();
    void showingTheBattleScreenKeepsTheStartUpTurn();
    void exitButtonEndsAtOnceWithoutAMessage();
    void closingTheBattleWindowEndsTheProcess();
    void spaceOnTheShownBattleScreenRunsATurn();
    void overflowInATurnEndsWithAnError();

private:
    // Starts the fight the way the player does: "ЖАХНУТЬ!" with a whole weapon.
    void fight();
    std::unique_ptr<Game> game;
};

void TestBattle::init()
{
    game = std::make_unique<Game>();
}

void TestBattle::cleanup()
{
    QVERIFY2(!game->random.exhausted, "the game drew more numbers than the test scripted");
    game.reset();
}

void TestBattle::fight()
{
    Game::click(Game::f1().Command3);
    QVERIFY(Game::f2().isVisible());
}

void TestBattle::turn_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bonus"); // att and def
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<QString>("hit");
    QTest::addColumn<float>("bossX2");
    QTest::addColumn<float>("playerX2");

    // k = 0: the hit label shows 0 and the boss loses only att.
    QTest::addRow("k 0 hits for nothing but att") << 5 << 100 << 0.05F << 0.0F << "0" << 4700.0F << 4900.0F;
    // level 0, k = 9: 999 * 9 = 8991, h = 89.
    QTest::addRow("level 0 hits at most 8991") << 0 << 0 << 0.95F << 0.0F << "8991" << 4711.0F << 4800.0F;
    // level 10, k = 9: 11 * 999 * 9 = 98901, h = 989.
    QTest::addRow("level 10, k 9") << 10 << 0 << 0.9F << 0.0F << "98901" << 3811.0F << 4800.0F;
    // level 40, k = 9: 41 * 999 * 9 = 368631, past 16 bits; h = 3686, then att 100.
    QTest::addRow("level 40, k 9, the largest hit")
        << 40 << 100 << 0.99999994F << 0.0F << "368631" << 1014.0F << 4900.0F;
    // k = floor(0.5 * 10) = 5 at level 1: 2 * 999 * 5 = 9990, h = 99.
    QTest::addRow("level 1, k 5") << 1 << 0 << 0.5F << 0.0F << "9990" << 4701.0F << 4800.0F;
    // c = floor(0.99999994 * 650) = 649, the most the boss hits back.
    QTest::addRow("counter-hit at most 649") << 0 << 0 << 0.0F << 0.99999994F << "0" << 4800.0F << 4151.0F;
    // def 100 against c = 65: the player bar grows past its starting length.
    QTest::addRow("def grows the player bar") << 0 << 100 << 0.0F << 0.1F << "0" << 4700.0F << 4835.0F;
}

// One turn on the shown battle screen from full bars: reseed, r1 for the hit, r2 for the
// counter-hit; the hit is shown as plain digits and the boss loses floor(hit / 100) + att.
void TestBattle::turn()
{
    QFETCH(int, level);
    QFETCH(int, bonus);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(QString, hit);
    QFETCH(float, bossX2);
    QFETCH(float, playerX2);
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    fight();
    f1.zat = static_cast<qint16>(level);
    f1.att = static_cast<qint16>(bonus);
    f1.def = static_cast<qint16>(bonus);
    f2.Line1->setX2(4800);
    f2.Line2->setX2(4800);
    game->script({ r1, r2 });

    Game::click(f2.Command3);

    QCOMPARE(game->random.log, (QStringList { "reseed", "draw", "draw" }));
    QCOMPARE(f2.Label2->caption(), hit);
    QCOMPARE(f2.Line1->X2(), bossX2);
    QCOMPARE(f2.Line2->X2(), playerX2);
    QCOMPARE(f2.Line1->X1(), 480.0F);
    QCOMPARE(f2.Line2->X1(), 480.0F);
    QVERIFY(f2.isVisible());
    QVERIFY(game->box.shown.isEmpty());
    QVERIFY(game->end.statuses.isEmpty());
}

void TestBattle::battleEnds_data()
{
    QTest::addColumn<float>("bossX2");
    QTest::addColumn<float>("playerX2");
    QTest::addColumn<QString>("message");

    // Level 0 and k = 9 take 89 off the boss; c = 649 off the player.
    QTest::addRow("a boss bar of exactly 0 survives") << 480.0F + 89 << 4800.0F << "";
    QTest::addRow("a player bar of exactly 0 survives") << 4800.0F << 480.0F + 649 << "";
    QTest::addRow("the boss bar below 0: you win") << 480.0F + 88 << 4800.0F << "you win!";
    QTest::addRow("the player bar below 0: Gravnok wins") << 4800.0F << 480.0F + 648 << "Gravnok win!";
    QTest::addRow("both below 0: only the boss test runs") << 480.0F + 88 << 480.0F + 648 << "you win!";
}

// Only a negative length ends the battle; the boss is tested first, and an end hides the
// bar, shows one message, hides the screen and ends the process with status 0.
void TestBattle::battleEnds()
{
    QFETCH(float, bossX2);
    QFETCH(float, playerX2);
    QFETCH(QString, message);
    Form2 &f2 = Game::f2();
    fight();
    f2.Line1->setX2(bossX2);
    f2.Line2->setX2(playerX2);
    game->script({ 0.95F, 0.99999994F });

    Game::click(f2.Command3);

    const bool ends = !message.isEmpty();
    QCOMPARE(game->box.shown, ends ? QStringList { message } : QStringList {});
    QCOMPARE(game->end.statuses, ends ? QList<int> { 0 } : QList<int> {});
    QCOMPARE(f2.isVisible(), !ends);
    QCOMPARE(f2.Line1->visible(), message != "you win!");
    QCOMPARE(f2.Line2->visible(), message != "Gravnok win!");
    QVERIFY(!Game::f1().isVisible());
}

// A turn whose gate fails (broken weapon, scrolls and weapons left) goes back to the enchant
// screen, yet the boss still loses the hit its label shows plus att, the boss still strikes
// back with one draw and no reseed, and an emptied bar still ends the battle.
void TestBattle::retreatTurnStillStrikesAndStillEnds()
{
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    fight();
    f1.Command1->setEnabled(false);
    f1.Label4->show();
    f1.Label8->setCaption("5");
    f1.Label7->setCaption("3");
    f1.att = 100;
    f2.Label2->setCaption("5994");
    f2.Line1->setX2(4800);
    f2.Line2->setX2(4800);
    game->script({ 0.5F });
    Game::click(f2.Command3);
    QCOMPARE(game->random.log, QStringList { "draw" });
    QCOMPARE(f2.Label2->caption(), "5994");
    QCOMPARE(f2.Line1->X2(), 4800.0F - 59 - 100);
    QCOMPARE(f2.Line2->X2(), 4800.0F - 325);
    QVERIFY(f1.isVisible());
    QVERIFY(!f2.isVisible());

    f2.Line1->setX2(480 + 100);
    game->script({ 0.5F });
    f2.Form_Load();
    QCOMPARE(game->box.shown, QStringList { "you win!" });
    QCOMPARE(game->end.statuses, QList<int> { 0 });
}

void TestBattle::showingTheBattleScreenKeepsTheStartUpTurn()
{
    game.reset();
    game = std::make_unique<Game>(QList<float> { 0.3F, 0.2F });
    Form2 &f2 = Game::f2();
    game->script({});
    fight();
    QVERIFY(game->random.log.isEmpty());
    QCOMPARE(f2.Label2->caption(), "2997");
    QCOMPARE(f2.Line1->X2(), 4800.0F - 29);
    QCOMPARE(f2.Line2->X2(), 4800.0F - 130);
    QCOMPARE(f2.Label4->caption(), "заточено на   :   ");
}

void TestBattle::exitButtonEndsAtOnceWithoutAMessage()
{
    fight();
    game->script({});
    Game::click(Game::f2().Command1);
    QCOMPARE(game->end.statuses, QList<int> { 0 });
    QVERIFY(game->box.shown.isEmpty());
    QVERIFY(game->random.log.isEmpty());
}

void TestBattle::closingTheBattleWindowEndsTheProcess()
{
    fight();
    Game::f2().close();
    QCOMPARE(game->end.statuses, QList<int> { 0 });
    QVERIFY(game->box.shown.isEmpty());
}

void TestBattle::spaceOnTheShownBattleScreenRunsATurn()
{
    Form2 &f2 = Game::f2();
    fight();
    QVERIFY(QTest::qWaitForWindowActive(&f2));
    QCOMPARE(QApplication::focusWidget(), f2.Command3);
    game->script({ 0.1F, 0.0F });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(game->random.log, (QStringList { "reseed", "draw", "draw" }));
    QCOMPARE(f2.Label2->caption(), "999");
}

// A hit caption far beyond any real hit makes the narrowed boss bar overflow single
// precision; the turn stops there with one error message and a failure status.
void TestBattle::overflowInATurnEndsWithAnError()
{
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    fight();
    f1.Command1->setEnabled(false);
    f2.Label2->setCaption("1e300");
    const float before = f2.Line1->X2();
    game->script({});
    Game::click(f2.Command3);
    QCOMPARE(game->box.shown.size(), 1);
    QCOMPARE(game->end.statuses, QList<int> { 1 });
    QCOMPARE(f2.Line1->X2(), before);
    QVERIFY(game->random.log.isEmpty());
}

[[maybe_unused]] const bool tst_battle = registerTest<TestBattle>("tst_battle");
#include "tst_battle.moc"
