/*
 * Checks both game windows against their designed layout, then paints them to confirm the overlay
 * rules. Each test gets a fresh Game from init, which cleanup destroys, and screen() maps a window
 * name to that game's Form1 or Form2. The data functions hold one row per control or window, and
 * the matching test fetches each column and compares it with the live widget. The painting tests
 * grab a window or a region of it into an image and then count pixels, compare single pixels or
 * compare whole images.
 */
#include "fakes.h"
#include "registry.h"

#include <QImage>
#include <QTest>

#include <memory>

// Both screens as the player sees them: every control's kind, pixel box, caption, font,
// colour, visibility at start, stacking and tab order; and the painting rules that the
// overlaid labels rely on.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void stackingPutsEarlierRowsAndButtonsOnTop_data();
    void stackingPutsEarlierRowsAndButtonsOnTop();
    void tabOrderFollowsTheTabIndices_data();
    void tabOrderFollowsTheTabIndices();
    void brokenMarkerHidesTheLevelLine();
    void barsAreRedStrokesShownThroughTheirCaptions();
    void battleWindowPictureLiesInTheTopLeftCorner();
    void resizingMovesNothing();

private:
    static QWidget *screen(const QString &name);
    std::unique_ptr<Game> game;
};

void TestLayout::init()
{
    game = std::make_unique<Game>();
}

void TestLayout::cleanup()
{
    game.reset();
}

// Any name other than "Form1" yields the battle window, so every data row must spell the enchant
// window exactly as "Form1".
QWidget *TestLayout::screen(const QString &name)
{
    return name == "Form1" ? static_cast<QWidget *>(&Game::f1()) : &Game::f2();
}

void TestLayout::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("icon");
    // The enchant window carries a Russian title and the icon; the battle window's title is just
    // its object name, and its icon is not checked.
    QTest::addRow("enchant screen") << "Form1"
                                    << "Эмулятор энчанта ор7" << QSize(461, 245) << true;
    QTest::addRow("battle screen") << "Form2"
                                   << "Form2" << QSize(379, 566) << false;
}

void TestLayout::windows()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(bool, icon);
    QWidget *form = screen(window);
    QCOMPARE(form->objectName(), window);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->size(), client);
    // The icon must offer exactly one size, 32 x 32, the size it was drawn at.
    if (icon) {
        QCOMPARE(form->windowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
    }
}

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize"); // 0: no font of its own
    QTest::addColumn<bool>("comic"); // "Comic Sans MS", or where it is missing Comic Relief; else the default face
    QTest::addColumn<QString>("style"); // "", "bold", "bold italic"
    QTest::addColumn<QColor>("colour"); // invalid: the toolkit's default text colour
    QTest::addColumn<bool>("visible"); // at start, in the window

    const QColor none;
    const QColor green(0x00, 0x80, 0x00);
    const QColor darkRed(0x80, 0x00, 0x00);
    const QColor red(0xFF, 0x00, 0x00);
    // Names each test row "window.name", for example "Form1.Command3", and streams the first two
    // columns, so every row below must then supply the other eight columns in declaration order.
    const auto row = [](const char *window, const char *name) -> QTestData & {
        return QTest::addRow("%s.%s", window, name) << QString(window) << QString(name);
    };
    // Boxes are the designed twips divided by 15.
    row("Form1", "Command3") << "ui::Button" << QRect(48, 176, 217, 41) << "ЖАХНУТЬ!" << 19 << true << "bold" << none
                             << true;
    row("Form1", "Command2") << "ui::Button" << QRect(152, 40, 97, 49) << "сброс" << 13 << true << "bold" << none
                             << true;
    row("Form1", "Command1") << "ui::Button" << QRect(56, 40, 97, 49) << "Заточить" << 13 << true << "bold" << none
                             << true;
    row("Form1", "Image5") << "ui::Picture" << QRect(408, 88, 48, 48) << "" << 0 << false << "" << none << false;
    row("Form1", "Image6") << "ui::Picture" << QRect(336, 152, 48, 48) << "" << 0 << false << "" << none << false;
    row("Form1", "Image4") << "ui::Picture" << QRect(8, 40, 48, 48) << "" << 0 << false << "" << none << false;
    row("Form1", "Image3") << "ui::Picture" << QRect(336, 8, 48, 48) << "" << 0 << false << "" << none << false;
    row("Form1", "Image2") << "ui::Picture" << QRect(312, 56, 96, 96) << "" << 0 << false << "" << none << false;
    row("Form1", "Image1") << "ui::Picture" << QRect(8, 40, 48, 48) << "" << 0 << false << "" << none << true;
    row("Form1", "Label8") << "ui::Label" << QRect(192, 136, 17, 25) << "40" << 15 << true << "bold" << none << true;
    row("Form1", "Label7") << "ui::Label" << QRect(152, 136, 17, 25) << "7" << 15 << true << "bold" << none << true;
    row("Form1", "Label6") << "ui::Label" << QRect(8, 136, 201, 25) << "лимит пух/точек     /" << 15 << true << "bold"
                           << none << true;
    row("Form1", "Label5") << "ui::Label" << QRect(32, 216, 305, 25) << "вы можете жахнуть только несломанной пухой!"
                           << 11 << false << "" << none << true;
    row("Form1", "Label4") << "ui::Label" << QRect(16, 96, 257, 41) << "СЛОМАНО!=(" << 19 << true << "bold italic"
                           << darkRed << false;
    row("Form1", "Label3") << "ui::Label" << QRect(168, 96, 97, 33) << "0" << 19 << true << "bold italic" << green
                           << true;
    row("Form1", "Label2") << "ui::Label" << QRect(16, 96, 177, 33) << "заточено на:  +" << 19 << true << "bold italic"
                           << green << true;
    row("Form1", "Label1") << "ui::Label" << QRect(8, 8, 105, 33) << "заточи!))))" << 19 << true << "bold italic"
                           << none << true;

    row("Form2", "Command1") << "ui::Button" << QRect(344, 16, 25, 25) << "X" << 11 << false << "" << none << true;
    row("Form2", "Command3") << "ui::Button" << QRect(16, 464, 353, 41) << "жахнуть еще!" << 19 << true << "bold"
                             << none << true;
    row("Form2", "Label7") << "ui::Label" << QRect(8, 512, 361, 41)
                           << "Ваша экипировка Скарлион боу и Скарлион лайт сет. Повышены атака, зашита и реген ХП"
                           << 13 << true << "bold" << none << false;
    row("Form2", "Label6") << "ui::Label" << QRect(136, 8, 153, 17) << "хп гравнока" << 11 << false << "" << none
                           << true;
    row("Form2", "Label5") << "ui::Label" << QRect(144, 368, 153, 17) << "ваше хп" << 11 << false << "" << none << true;
    // Lines: the box is the 10-pixel stroke's, centred on Y1, from X1 to X2 at full length.
    row("Form2", "Line2") << "ui::LineShape" << QRect(32, 371, 288, 10) << "" << 0 << false << "" << red << true;
    row("Form2", "Line1") << "ui::LineShape" << QRect(32, 11, 288, 10) << "" << 0 << false << "" << red << true;
    row("Form2", "Label4") << "ui::Label" << QRect(152, 392, 113, 25) << "заточено на   :   " << 13 << true << "bold"
                           << none << true;
    row("Form2", "Label3") << "ui::Label" << QRect(16, 392, 129, 25) << "заточено на   :   +" << 13 << true << "bold"
                           << none << true;
    row("Form2", "Image1") << "ui::Picture" << QRect(40, 40, 280, 320) << "" << 0 << false << "" << none << true;
    row("Form2", "Label2") << "ui::Label" << QRect(256, 432, 65, 25) << "000000000" << 11 << true << "bold" << none
                           << true;
    row("Form2", "Label1") << "ui::Label" << QRect(16, 432, 337, 25)
                           << "вы жахнули гравнока и снесли ему              хп!" << 13 << true << "bold" << none
                           << true;
}

void TestLayout::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, box);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, comic);
    QFETCH(QString, style);
    QFETCH(QColor, colour);
    QFETCH(bool, visible);

    // A fresh, unplayed battle screen: the start-up turn has moved its bars and hit label.
    Game::f2().Line1->setX2(4800);
    Game::f2().Line2->setX2(4800);
    Game::f2().Label2->setCaption("000000000");

    QWidget *form = screen(window);
    // Only controls placed directly on the window count, so a same-named widget nested inside
    // another control cannot satisfy a row.
    auto *control = form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    // The exact class name is compared, so a subclass of the expected kind fails the row.
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->geometry(), box);
    QCOMPARE(control->isVisibleTo(form), visible);
    // Every control, hidden or not, must start out enabled.
    QVERIFY(control->isEnabled());
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        // Neither default nor auto-default, so no button takes the default-button role or its
        // styling.
        QVERIFY(!button->isDefault() && !button->autoDefault());
    } else if (auto *label = qobject_cast<ui::Label *>(control)) {
        QCOMPARE(label->caption(), caption);
    }
    if (auto *picture = qobject_cast<ui::Picture *>(control)) {
        // Natural size, never scaled: the picture fills its box exactly.
        picture->load();
        QCOMPARE(picture->pixmap().size(), box.size());
    }
    if (pixelSize > 0) {
        const QFont font = control->font();
        QCOMPARE(font.pixelSize(), pixelSize);
        // The first family must be one of the two comic names exactly when the row says comic; a
        // non-comic row fails if either name comes first.
        QCOMPARE(QStringList({ "Comic Sans MS", "Comic Relief" }).contains(font.families().value(0)), comic);
        // "bold italic" requires both flags, "bold" requires bold without italic, and "" requires
        // neither.
        QCOMPARE(font.bold(), style.startsWith("bold"));
        QCOMPARE(font.italic(), style.endsWith("italic"));
    }
    // An invalid row colour means the control must keep the application palette's own WindowText
    // colour rather than a set one.
    const QColor text = control->palette().color(QPalette::WindowText);
    QCOMPARE(text, colour.isValid() ? colour : QApplication::palette().color(QPalette::WindowText));
}

void TestLayout::stackingPutsEarlierRowsAndButtonsOnTop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("topToBottom");
    QTest::addRow("enchant screen") << "Form1"
                                    << QStringList { "Command3", "Command2", "Command1", "Image5", "Image6", "Image4",
                                           "Image3", "Image2", "Image1", "Label8", "Label7", "Label6", "Label5",
                                           "Label4", "Label3", "Label2", "Label1" };
    QTest::addRow("battle screen") << "Form2"
                                   << QStringList { "Command1", "Command3", "Label7", "Label6", "Label5", "Line2",
                                          "Line1", "Label4", "Label3", "Image1", "Label2", "Label1" };
}

// Siblings paint in child order, the last on top; the overlaid counters, level and hit
// labels and the broken marker are only seen right if this order holds.
void TestLayout::stackingPutsEarlierRowsAndButtonsOnTop()
{
    QFETCH(QString, window);
    QFETCH(QStringList, topToBottom);
    QStringList painted;
    // children() lists children in creation order, which is also their paint order. Prepending
    // reverses it so the list reads top to bottom, and non-widget children are skipped.
    for (QObject *child : screen(window)->children()) {
        if (child->isWidgetType()) {
            painted.prepend(child->objectName());
        }
    }
    QCOMPARE(painted, topToBottom);
}

void TestLayout::tabOrderFollowsTheTabIndices_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("enchant screen") << "Form1" << QStringList { "Command1", "Command2", "Command3" };
    QTest::addRow("battle screen") << "Form2" << QStringList { "Command3", "Command1" };
}

void TestLayout::tabOrderFollowsTheTabIndices()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QWidget *form = screen(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    QStringList visited;
    // The loop runs order.size() + 1 times, so the last entry must be the first button again,
    // proving that Tab wraps. For Form2 the result is Command3, Command1, Command3.
    for (qsizetype i = 0; i <= order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList { order.first() });
}

// The broken marker is opaque and covers the whole level line, so none of the green of
// "заточено на:  +" or of the level shows while it is up.
void TestLayout::brokenMarkerHidesTheLevelLine()
{
    Form1 &f1 = Game::f1();
    // Counts strongly green pixels (green above 100, red and blue below 80) inside Label4's box.
    // The box is 16,96 to 272,136 and covers Label2 and Label3, whose 0x008000 text qualifies.
    const auto greenPixels = [&f1] {
        const QImage image = f1.grab(f1.Label4->geometry()).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += (c.green() > 100 && c.red() < 80 && c.blue() < 80) ? 1 : 0;
            }
        }
        return count;
    };
    // Before the marker is shown, the green level line must actually be visible there, so the
    // later zero count means something.
    QVERIFY(greenPixels() > 20);
    f1.Label4->show();
    QCOMPARE(greenPixels(), 0);
}

// The bars are solid red 10-pixel strokes centred on Y1; their transparent captions let the
// bar show around the letters.
void TestLayout::barsAreRedStrokesShownThroughTheirCaptions()
{
    Form2 &f2 = Game::f2();
    f2.Line1->setX2(4800);
    const QImage image = f2.grab().toImage();
    const QColor red(255, 0, 0);
    // The stroke covers rows 11 to 20 inclusive, ten pixels, and the rows just outside it are not
    // red.
    QCOMPARE(image.pixelColor(100, 11), red);
    QCOMPARE(image.pixelColor(100, 20), red);
    QVERIFY(image.pixelColor(100, 10) != red);
    QVERIFY(image.pixelColor(100, 21) != red);
    // 4800 twips ends the bar at x = 320 (exclusive), so column 319 is its last red pixel and 321
    // is past it.
    QCOMPARE(image.pixelColor(319, 15), red);
    QVERIFY(image.pixelColor(321, 15) != red);
    // Inside the caption's box, past its text, the bar still shows.
    QVERIFY(f2.Label6->geometry().contains(280, 15));
    QCOMPARE(image.pixelColor(280, 15), red);
    // A shortened bar leaves its caption over the empty background.
    f2.Line1->setX2(480 + 15 * 100);
    const QImage shorter = f2.grab().toImage();
    QCOMPARE(shorter.pixelColor(131, 15), red);
    QVERIFY(shorter.pixelColor(280, 15) != red);
}

void TestLayout::battleWindowPictureLiesInTheTopLeftCorner()
{
    // Both images are converted to RGB32 so that the comparison checks colours only, not the
    // storage format of either source.
    const QImage shown = Game::f2().grab(QRect(0, 0, 16, 16)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = QImage(":/assets/battle_picture.bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(shown, picture);
}

void TestLayout::resizingMovesNothing()
{
    // Each window is grown to 900 x 700 and then shrunk to 120 x 90, which is smaller than either
    // designed window. Each direct child, matched by its index in the same list, must keep its
    // recorded geometry throughout.
    for (QWidget *form : { screen("Form1"), screen("Form2") }) {
        QList<QRect> before;
        const auto children = form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            before << child->geometry();
        }
        form->resize(900, 700);
        form->resize(120, 90);
        for (qsizetype i = 0; i < children.size(); ++i) {
            QCOMPARE(children[i]->geometry(), before[i]);
        }
    }
}

// The constant exists so that registerTest runs during static initialisation and records this
// class under the name "tst_layout".
[[maybe_unused]] const bool tst_layout = registerTest<TestLayout>("tst_layout");
#include "tst_layout.moc"
