#include "fakes.h"
#include "registry.h"

#include <QTest>

// One whole game on painted windows, by the player's inputs alone, from the start to the
// message that ends it. It is short and fixed so that memcheck can run it in full: every
// screen is created, shown, painted, hidden and torn down once.
class TestWholeGame : public QObject
{
    Q_OBJECT

private slots:
    void playedToTheEndOfTheBattle();
};

// Start: k = 0, c = 0, so both bars are full. Three free attempts reach level 3 and the
// bonus takes effect; seven rolls at 0.5 pass sh1 = 99 up to level 10. The fight then hits
// with k = 9: 11 * 999 * 9 = 98901, h = 989, plus att 100, so the boss bar loses 1089 a turn
// and is below 0 after the fourth turn (4 * 1089 = 4356 > 4320), while the player bar loses
// c = 325 and gets def 100 back each turn.
void TestWholeGame::playedToTheEndOfTheBattle()
{
    Game game({ 0.0F, 0.0F });
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    QVERIFY(QTest::qWaitForWindowExposed(&f1));
    game.script({ 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F });
    for (int i = 0; i < 3; ++i) {
        Game::click(f1.Command1);
    }
    Game::doubleClickAt(f1.Image1);
    QCOMPARE(f1.sh1, 99);
    QVERIFY(f2.Label7->visible());
    for (int i = 0; i < 7; ++i) {
        Game::click(f1.Command1);
    }
    QCOMPARE(f1.Label3->caption(), "10");
    QCOMPARE(f1.Label8->caption(), "30");

    Game::click(f1.Command3);
    QVERIFY(QTest::qWaitForWindowExposed(&f2));
    QVERIFY(!f1.isVisible());
    game.script({ 0.95F, 0.5F, 0.95F, 0.5F, 0.95F, 0.5F, 0.95F, 0.5F });
    for (int turn = 1; turn <= 4; ++turn) {
        QVERIFY(game.box.shown.isEmpty());
        Game::click(f2.Command3);
        QCoreApplication::processEvents();
        QCOMPARE(f2.Label2->caption(), "98901");
    }
    QCOMPARE(f2.Line1->X2(), 4800.0F - 4 * 1089);
    QCOMPARE(f2.Line2->X2(), 4800.0F - 4 * 225);
    QCOMPARE(game.box.shown, QStringList { "you win!" });
    QCOMPARE(game.end.statuses, QList<int> { 0 });
    QVERIFY(!f2.Line1->visible());
    QVERIFY(!f2.isVisible());
    QVERIFY(!game.random.exhausted);
}

[[maybe_unused]] const bool tst_whole_game = registerTest<TestWholeGame>("tst_whole_game");
#include "tst_whole_game.moc"
