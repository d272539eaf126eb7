#include "fakes.h"
#include "registry.h"

#include <QTest>

#include <memory>

// Playing with the keyboard alone: Tab moves among the push buttons, Space presses the one
// that has the focus, and a disabled "Заточить" neither keeps nor takes the focus.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void disabledEnchantButtonIsSkipped();
    void wholeGameWithTabAndSpace();

private:
    static QString focused() { return QApplication::focusWidget()->objectName(); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    std::unique_ptr<Game> game;
};

void TestKeyboard::init()
{
    game = std::make_unique<Game>();
    QVERIFY(QTest::qWaitForWindowActive(&Game::f1()));
}

void TestKeyboard::cleanup()
{
    QVERIFY2(!game->random.exhausted, "the game drew more numbers than the test scripted");
    game.reset();
}

// Breaking the weapon disables "Заточить" while it has the focus: the focus moves on to
// "сброс", and Tab then cycles through the two buttons left, until the reset enables it again.
void TestKeyboard::disabledEnchantButtonIsSkipped()
{
    Form1 &f1 = Game::f1();
    f1.zat = 3;
    game->script({ 0.7F }); // a roll of 70 against sh1 = 70 fails
    QCOMPARE(focused(), "Command1");
    press(Qt::Key_Space);
    QVERIFY(!f1.Command1->isEnabled());
    QCOMPARE(focused(), "Command2");
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        visited << focused();
    }
    QCOMPARE(visited, (QStringList { "Command3", "Command2", "Command3", "Command2" }));

    press(Qt::Key_Space); // сброс
    QVERIFY(f1.Command1->isEnabled());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), "Command1");
}

// From start to end without a mouse: three attempts, the fight, a turn, and "X".
void TestKeyboard::wholeGameWithTabAndSpace()
{
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Space);
    }
    QCOMPARE(f1.Label3->caption(), "3");
    QCOMPARE(f1.Label8->caption(), "37");

    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), "Command3");
    press(Qt::Key_Space); // ЖАХНУТЬ!
    QVERIFY(QTest::qWaitForWindowActive(&f2));
    QVERIFY(!f1.isVisible());
    QCOMPARE(focused(), "Command3");

    game->script({ 0.5F, 0.0F });
    press(Qt::Key_Space); // жахнуть еще!
    // k = 5 at level 3: (3 + 1) * 999 * 5.
    QCOMPARE(f2.Label2->caption(), "19980");

    press(Qt::Key_Tab);
    QCOMPARE(focused(), "Command1");
    press(Qt::Key_Tab);
    QCOMPARE(focused(), "Command3");
    press(Qt::Key_Tab);
    press(Qt::Key_Space); // X
    QCOMPARE(game->end.statuses, QList<int> { 0 });
}

[[maybe_unused]] const bool tst_keyboard = registerTest<TestKeyboard>("tst_keyboard");
#include "tst_keyboard.moc"
