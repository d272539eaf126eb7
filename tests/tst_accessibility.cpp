#include "fakes.h"
#include "registry.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// What a screen reader is told at once, in order: each notification as it shows, and each
// message box as it opens. (Qt sends no accessibility events on the offscreen platform, so
// the notifications are heard by their show events.)
QStringList g_heard;

class AnnouncementListener final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget != nullptr) {
            QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
            if (interface != nullptr && interface->role() == QAccessible::Notification) {
                g_heard << interface->text(QAccessible::Name);
            }
        }
        return false;
    }
};

class ListeningBox final : public ui::MessageBox
{
public:
    void show(const QString &text) override { g_heard << QStringLiteral("box: %1").arg(text); }
};

} // namespace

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
    void linesReadWithTheLabelsLaidIntoThem_data();
    void linesReadWithTheLabelsLaidIntoThem();
    void barsTellWhatIsLeftInPerCent_data();
    void barsTellWhatIsLeftInPerCent();
    void weaponPictureOffersItsDoubleClick_data();
    void weaponPictureOffersItsDoubleClick();
    void eachPressIsAnnounced_data();
    void eachPressIsAnnounced();
    void hiddenControlsAreNotShowing_data();
    void hiddenControlsAreNotShowing();
    void levelLineUnderTheBrokenMarkerIsNotShowing();

private:
    static QAccessibleInterface *accessible(QWidget *widget);
    // What a screen reader reviews: a control that is showing and takes up room on screen.
    // Controls that come and go stay "visible" to it and lose their extent instead (see
    // ui/accessibility.cpp).
    static bool showing(QWidget *widget)
    {
        QAccessibleInterface *interface = accessible(widget);
        return !interface->state().invisible && !interface->rect().isEmpty();
    }
    // Starts the fight at level 0, with a whole weapon.
    static void fight();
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
        if (!label->caption().contains("  ")) {
            QCOMPARE(interface->text(QAccessible::Name), label->caption());
        }
        ++read;
    }
    // The enchant labels but the broken marker and the two counters, read in their line; the
    // battle labels but the hit, read in its line, the equipment message included once the
    // bonus is granted.
    QCOMPARE(read, battle ? 6 : 5);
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

void TestAccessibility::fight()
{
    Game::click(Game::f1().Command3);
    QVERIFY(Game::f2().isVisible());
}

void TestAccessibility::linesReadWithTheLabelsLaidIntoThem_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("line");
    QTest::addRow("the counter line") << false << "Label6"
                                      << "лимит пух/точек 7 / 40";
    // The start-up turn at level 0 drew k = 3.
    QTest::addRow("the hit line") << true << "Label1"
                                  << "вы жахнули гравнока и снесли ему 2997 хп!";
}

// A label laid into the run of spaces of another is read there, as the line shows: a screen
// reader reviewing the screen gets one line in the order a player reads it.
void TestAccessibility::linesReadWithTheLabelsLaidIntoThem()
{
    QFETCH(bool, battle);
    QFETCH(QString, label);
    QFETCH(QString, line);
    game.reset();
    game = std::make_unique<Game>(QList<float> { 0.3F, 0.0F });
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    if (battle) {
        fight();
    }
    auto *host = screen->findChild<ui::Label *>(label);
    QVERIFY(host != nullptr);
    QVERIFY(showing(host));
    QCOMPARE(accessible(host)->text(QAccessible::Name), line);
}

void TestAccessibility::barsTellWhatIsLeftInPerCent_data()
{
    QTest::addColumn<float>("x2");
    QTest::addColumn<float>("counterDraw");
    QTest::addColumn<int>("percent");
    // The bar runs from X1 = 480 to X2 = 4800 twips; the draw 0.5 takes c = 325 off it.
    QTest::addRow("untouched") << 4800.0F << 0.0F << 100;
    // 3995 of 4320 twips is 92.5 per cent, rounded up.
    QTest::addRow("after a counter-hit") << 4800.0F << 0.5F << 93;
    QTest::addRow("one twip left is not empty") << 806.0F << 0.5F << 1;
    QTest::addRow("exactly empty, which survives") << 805.0F << 0.5F << 0;
    // 225 twips below empty: the bar is gone and told empty, not by how far it overran.
    QTest::addRow("run out") << 580.0F << 0.5F << 0;
}

// A bar is named by its caption and tells through its value what is left of it, 0 to 100 per
// cent, rounded up so that only a bar that has run out says 0.
void TestAccessibility::barsTellWhatIsLeftInPerCent()
{
    QFETCH(float, x2);
    QFETCH(float, counterDraw);
    QFETCH(int, percent);
    Form2 &f2 = Game::f2();
    QCOMPARE(accessible(f2.Line1)->role(), QAccessible::ProgressBar);
    fight();
    f2.Line2->setX2(x2);
    game->script({ 0.0F, counterDraw });
    Game::click(f2.Command3);
    QAccessibleValueInterface *player = accessible(f2.Line2)->valueInterface();
    QVERIFY(player != nullptr);
    QCOMPARE(player->currentValue().toInt(), percent);
    QCOMPARE(player->minimumValue().toInt(), 0);
    QCOMPARE(player->maximumValue().toInt(), 100);
    QCOMPARE(accessible(f2.Line2)->text(QAccessible::Name), "ваше хп");
    QCOMPARE(accessible(f2.Line1)->text(QAccessible::Name), "хп гравнока");
    QCOMPARE(accessible(f2.Line1)->valueInterface()->currentValue().toInt(), 100);
}

void TestAccessibility::weaponPictureOffersItsDoubleClick_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("granted");
    QTest::addRow("at level 3") << "3" << true;
    QTest::addRow("at level 2") << "2" << false;
    QTest::addRow("at level 4") << "4" << false;
}

// Orca 43 reaches the weapon picture's action only when its own mouse click fails, which the
// game by ear cannot arrange: the action does what the double-click does, and only once.
void TestAccessibility::weaponPictureOffersItsDoubleClick()
{
    QFETCH(QString, level);
    QFETCH(bool, granted);
    Form1 &f1 = Game::f1();
    f1.Label3->setCaption(level);
    QAccessibleActionInterface *weapon = accessible(f1.Image1)->actionInterface();
    QVERIFY(weapon != nullptr);
    QCOMPARE(weapon->actionNames(), QStringList { "click" });
    QVERIFY(accessible(f1.Image2)->actionInterface()->actionNames().isEmpty());
    QTest::mouseClick(f1.Image1, Qt::LeftButton);
    QVERIFY(!f1.Image4->isVisible());
    weapon->doAction("click");
    QCOMPARE(f1.Image4->isVisible(), granted);
    QCOMPARE(f1.sh1, granted ? 99 : 70);
    if (granted) {
        QVERIFY(weapon->actionNames().isEmpty());
        f1.sh1 = 70;
        weapon->doAction("click");
        QCOMPARE(f1.sh1, 70);
    }
}

enum class Press {
    Attempt,
    AttemptThatBreaks,
    Reset,
    LastWeapon,
    LastScroll,
    RefusedFight,
    Bonus,
    Turn,
    SameTurnTwice,
    LastTurn
};

void TestAccessibility::eachPressIsAnnounced_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<QStringList>("heard");
    QTest::addRow("an attempt") << Press::Attempt << QStringList { "заточено на 1, точек 39" };
    // A roll of 70 fails against sh1 = 70; the weapon keeps its level.
    QTest::addRow("an attempt that breaks")
        << Press::AttemptThatBreaks << QStringList { "сломано на 3, точек 39, пух 7" };
    QTest::addRow("a reset") << Press::Reset << QStringList { "новая пуха, пух 6" };
    QTest::addRow("the reset that takes the last weapon")
        << Press::LastWeapon << QStringList { "пухи кончились, бой с гравноком" };
    QTest::addRow("the attempt that spends the last scroll")
        << Press::LastScroll << QStringList { "точки кончились, бой с гравноком" };
    QTest::addRow("a fight refused to a broken weapon")
        << Press::RefusedFight << QStringList { "вы можете жахнуть только несломанной пухой" };
    QTest::addRow("the equipment bonus")
        << Press::Bonus
        << QStringList { "ваша экипировка Скарлион боу и Скарлион лайт сет, повышены атака, защита и реген хп" };
    // k = 5 at level 0: a hit of 4995 takes 49 twips off the boss bar (98.9 per cent left);
    // c = 325 leaves 3995 twips of the player bar (92.5 per cent).
    QTest::addRow("a battle turn") << Press::Turn
                                   << QStringList { "снесли 4995 хп, хп гравнока 99 из 100, ваше хп 93 из 100" };
    QTest::addRow("a turn that repeats the last")
        << Press::SameTurnTwice
        << QStringList { "снесли 0 хп, хп гравнока 100 из 100, ваше хп 100 из 100",
               "снесли 0 хп, хп гравнока 100 из 100, ваше хп 100 из 100" };
    // The closing box may end the process: the turn is told before it opens.
    QTest::addRow("the last turn, before its box")
        << Press::LastTurn
        << QStringList { "снесли 0 хп, хп гравнока 100 из 100, ваше хп 0 из 100", "box: Gravnok win!" };
}

// After every press that changes or refuses something, a screen reader is told its result
// at once, in the screen's own words.
void TestAccessibility::eachPressIsAnnounced()
{
    QFETCH(Press, press);
    QFETCH(QStringList, heard);
    Form1 &f1 = Game::f1();
    Form2 &f2 = Game::f2();
    ListeningBox box;
    ui::setMessageBox(&box);
    AnnouncementListener listener;
    qApp->installEventFilter(&listener);
    g_heard.clear();
    switch (press) {
    case Press::Attempt:
        Game::click(f1.Command1);
        break;
    case Press::AttemptThatBreaks:
        breakWeapon();
        break;
    case Press::Reset:
        Game::click(f1.Command2);
        break;
    case Press::LastWeapon:
        f1.Label7->setCaption("1");
        Game::click(f1.Command2);
        QVERIFY(f2.isVisible());
        break;
    case Press::LastScroll:
        f1.Label8->setCaption("1");
        Game::click(f1.Command1);
        QVERIFY(f2.isVisible());
        break;
    case Press::RefusedFight:
        breakWeapon();
        g_heard.clear();
        Game::click(f1.Command3);
        break;
    case Press::Bonus:
        f1.Label3->setCaption("3");
        Game::doubleClickAt(f1.Image1);
        break;
    case Press::Turn:
        fight();
        game->script({ 0.5F, 0.5F });
        Game::click(f2.Command3);
        break;
    case Press::SameTurnTwice:
        fight();
        game->script({ 0.0F, 0.0F, 0.0F, 0.0F });
        Game::click(f2.Command3);
        Game::click(f2.Command3);
        break;
    case Press::LastTurn:
        fight();
        f2.Line2->setX2(480.0F);
        game->script({ 0.0F, 0.5F });
        Game::click(f2.Command3);
        break;
    }
    qApp->removeEventFilter(&listener);
    ui::setMessageBox(&game->box);
    QCOMPARE(g_heard, heard);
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
    // The counter line overlaps the marker only in part: it stays readable, counters and all.
    QVERIFY(showing(f1.Label6));
    QCOMPARE(accessible(f1.Label6)->text(QAccessible::Name), "лимит пух/точек 7 / 39");
}

[[maybe_unused]] const bool tst_accessibility = registerTest<TestAccessibility>("tst_accessibility");
#include "tst_accessibility.moc"
