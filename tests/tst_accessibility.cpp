#include "fakes.h"
#include "registry.h"

#include <QAccessible>
#include <QTest>

#include <memory>

// What a screen reader learns about the two screens through Qt's accessibility: captions,
// names of pictures and bars, the enabled state of buttons, and which controls are showing.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelsReadOutTheirCaptions_data();
    void labelsReadOutTheirCaptions();
    void picturesAreNamedByWhatTheyShow_data();
    void picturesAreNamedByWhatTheyShow();
    void buttonsReadOutCaptionAndEnabledState();
    void barsReadOutTheirLengthAsItChanges();
    void hiddenControlsAreNotShowing_data();
    void hiddenControlsAreNotShowing();
    void levelLineUnderTheBrokenMarkerIsNotShowing();

private:
    static QAccessibleInterface *accessible(QWidget *widget);
    static bool showing(QWidget *widget) { return !accessible(widget)->state().invisible; }
    // Breaks the weapon at level 3: the roll of 70 equals sh1 and fails.
    void breakWeapon();
    // Fights with a whole weapon and grants the equipment first, so every picture has shown.
    void grantEquipmentAndFight();
    std::unique_ptr<Game> game;
};

void TestAccessibility::init()
{
    game = std::make_unique<Game>();
}

void TestAccessibility::cleanup()
{
    QVERIFY2(!game->random.exhausted, "the game drew more numbers than the test scripted");
    game.reset();
}

QAccessibleInterface *TestAccessibility::accessible(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    if (interface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return interface;
}

void TestAccessibility::breakWeapon()
{
    Form1 &f1 = Game::f1();
    f1.zat = 3;
    game->script({ 0.7F });
    Game::click(f1.Command1);
    QVERIFY(!f1.Command1->isEnabled());
}

void TestAccessibility::grantEquipmentAndFight()
{
    Form1 &f1 = Game::f1();
    f1.zat = 3;
    f1.Label3->setCaption("3");
    Game::doubleClickAt(f1.Image1);
    QVERIFY(f1.Image4->isVisible());
    Game::click(f1.Command3);
    QVERIFY(Game::f2().isVisible());
}

void TestAccessibility::labelsReadOutTheirCaptions_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addRow("enchant screen") << false;
    QTest::addRow("battle screen") << true;
}

// Every label a player can see reads out its caption as static text, counters and hit
// included, so the numbers a sighted player follows are there for a listener too.
void TestAccessibility::labelsReadOutTheirCaptions()
{
    QFETCH(bool, battle);
    if (battle) {
        grantEquipmentAndFight();
    }
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    int read = 0;
    for (ui::Label *label : screen->findChildren<ui::Label *>()) {
        if (!label->isVisible() || !showing(label)) {
            continue;
        }
        QAccessibleInterface *interface = accessible(label);
        QCOMPARE(interface->role(), QAccessible::StaticText);
        QCOMPARE(interface->text(QAccessible::Name), label->caption());
        ++read;
    }
    // All eight enchant labels but the broken marker; all seven battle labels, the equipment
    // message included once the bonus is granted.
    QCOMPARE(read, 7);
}

void TestAccessibility::picturesAreNamedByWhatTheyShow_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addRow("the weapon at start") << false << "Image1"
                                         << "меч";
    QTest::addRow("the weapon after the bonus") << false << "Image4"
                                                << "лук";
    QTest::addRow("armour") << false << "Image2"
                            << "доспех";
    QTest::addRow("helmet") << false << "Image3"
                            << "шлем";
    QTest::addRow("glove") << false << "Image5"
                           << "перчатка";
    QTest::addRow("boots") << false << "Image6"
                           << "сапоги";
    QTest::addRow("boss") << true << "Image1"
                          << "дракон";
}

void TestAccessibility::picturesAreNamedByWhatTheyShow()
{
    QFETCH(bool, battle);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    auto *image = screen->findChild<ui::Picture *>(picture);
    QVERIFY(image != nullptr);
    QAccessibleInterface *interface = accessible(image);
    QCOMPARE(interface->role(), QAccessible::Graphic);
    QCOMPARE(interface->text(QAccessible::Name), name);
}

// A disabled "Заточить" is still read out, as disabled, so a listener learns why a press
// does nothing while the weapon is broken.
void TestAccessibility::buttonsReadOutCaptionAndEnabledState()
{
    Form1 &f1 = Game::f1();
    for (QPushButton *button : { f1.Command1, f1.Command2, f1.Command3 }) {
        QAccessibleInterface *interface = accessible(button);
        QCOMPARE(interface->role(), QAccessible::Button);
        QCOMPARE(interface->text(QAccessible::Name), button->text());
        QVERIFY2(!interface->state().disabled, qPrintable(button->text()));
    }
    breakWeapon();
    QCOMPARE(accessible(f1.Command1)->text(QAccessible::Name), "Заточить");
    QVERIFY(accessible(f1.Command1)->state().disabled);
    Game::click(f1.Command2);
    QVERIFY(!accessible(f1.Command1)->state().disabled);

    grantEquipmentAndFight();
    Form2 &f2 = Game::f2();
    QCOMPARE(accessible(f2.Command3)->text(QAccessible::Name), "жахнуть еще!");
    QCOMPARE(accessible(f2.Command1)->text(QAccessible::Name), "X");
}

// A bar is named by the caption laid across it and its length in pixels, kept up to date by
// every turn.
void TestAccessibility::barsReadOutTheirLengthAsItChanges()
{
    Form2 &f2 = Game::f2();
    // The start-up turn drew k = 0 and c = 0: both bars are still 4320 twips long.
    QCOMPARE(accessible(f2.Line1)->text(QAccessible::Name), "хп гравнока: 288 пикс.");
    QCOMPARE(accessible(f2.Line2)->text(QAccessible::Name), "ваше хп: 288 пикс.");
    QCOMPARE(accessible(f2.Line1)->role(), QAccessible::ProgressBar);

    Game::click(Game::f1().Command3);
    game->script({ 0.5F, 0.5F });
    Game::click(f2.Command3);
    // k = 5: the hit is 4995 and the boss bar loses 49 twips, 4271 / 15 = 284.7 px.
    QCOMPARE(accessible(f2.Line1)->text(QAccessible::Name), "хп гравнока: 285 пикс.");
    // c = floor(0.5 * 650) = 325 twips: 3995 / 15 = 266.3 px.
    QCOMPARE(accessible(f2.Line2)->text(QAccessible::Name), "ваше хп: 266 пикс.");
}

void TestAccessibility::hiddenControlsAreNotShowing_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addColumn<QString>("control");
    QTest::addRow("the broken marker of a whole weapon") << false << "Label4";
    QTest::addRow("the equipment before the bonus") << false << "Image2";
    QTest::addRow("the bow before the bonus") << false << "Image4";
    QTest::addRow("the equipment message before the bonus") << true << "Label7";
    QTest::addRow("a button of the battle screen before the fight") << true << "Command3";
    QTest::addRow("a bar of the battle screen before the fight") << true << "Line1";
}

void TestAccessibility::hiddenControlsAreNotShowing()
{
    QFETCH(bool, battle);
    QFETCH(QString, control);
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    auto *widget = screen->findChild<QWidget *>(control);
    QVERIFY(widget != nullptr);
    QVERIFY(!showing(widget));
}

// The broken marker is opaque and covers the level line, whose labels stay visible beneath
// it: a listener must hear "СЛОМАНО!=(" and not a level that nobody can see.
void TestAccessibility::levelLineUnderTheBrokenMarkerIsNotShowing()
{
    Form1 &f1 = Game::f1();
    QVERIFY(showing(f1.Label2));
    QVERIFY(showing(f1.Label3));
    breakWeapon();
    QVERIFY(showing(f1.Label4));
    QCOMPARE(accessible(f1.Label4)->text(QAccessible::Name), "СЛОМАНО!=(");
    QVERIFY(!showing(f1.Label2));
    QVERIFY(!showing(f1.Label3));
    // The counters overlap their line's label only in part: all three stay readable.
    QVERIFY(showing(f1.Label6));
    QVERIFY(showing(f1.Label7));
}

[[maybe_unused]] const bool tst_accessibility = registerTest<TestAccessibility>("tst_accessibility");
#include "tst_accessibility.moc"
