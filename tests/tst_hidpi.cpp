#include "fakes.h"

#include "battle/battle_layout.h"
#include "enchant/enchant_layout.h"
#include "registry.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <memory>
#include <span>

// The screens on a scaled display. The suite runs this test at QT_SCALE_FACTOR 1 and 2: the
// layout stays in logical pixels, so at 2 each window is twice as large in device pixels,
// every control keeps its place relative to its window, and text and bars are drawn at the
// device's own resolution rather than drawn at 1 and blown up.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowsGrowByTheScaleFactor_data();
    void windowsGrowByTheScaleFactor();
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();
    void barsEndAtDevicePixels();
    void textIsDrawnAtDevicePixels();

private:
    static void addScreenRows();
    // Shows the screen of the current row and returns its table.
    static QWidget *shownScreen(std::span<const ui::ControlSpec> *controls = nullptr);
    static QImage photograph(QWidget *window);
    int factor = 0;
    std::unique_ptr<Game> game;
};

void TestHiDpi::initTestCase()
{
    // Set by the suite; without it the test would not know what it checks.
    QVERIFY(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    factor = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    QVERIFY(factor == 1 || factor == 2);
}

void TestHiDpi::init()
{
    game = std::make_unique<Game>();
}

void TestHiDpi::cleanup()
{
    game.reset();
}

void TestHiDpi::addScreenRows()
{
    QTest::addColumn<bool>("battle");
    QTest::addRow("enchant screen") << false;
    QTest::addRow("battle screen") << true;
}

QWidget *TestHiDpi::shownScreen(std::span<const ui::ControlSpec> *controls)
{
    QFETCH(bool, battle);
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    if (controls != nullptr) {
        *controls = battle ? std::span<const ui::ControlSpec>(battle::controls)
                           : std::span<const ui::ControlSpec>(enchant::controls);
    }
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen)) {
        qFatal("%s was never exposed", qPrintable(screen->objectName()));
    }
    return screen;
}

QImage TestHiDpi::photograph(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestHiDpi::windowsGrowByTheScaleFactor_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addColumn<QSize>("logical");
    QTest::addRow("enchant screen") << false << QSize(461, 245);
    QTest::addRow("battle screen") << true << QSize(379, 566);
}

void TestHiDpi::windowsGrowByTheScaleFactor()
{
    QFETCH(QSize, logical);
    QWidget *screen = shownScreen();
    QCOMPARE(screen->size(), logical);
    QCOMPARE(screen->devicePixelRatio(), factor);
    const QPixmap picture = screen->grab();
    QCOMPARE(picture.devicePixelRatio(), factor);
    QCOMPARE(picture.size(), logical * factor);
}

void TestHiDpi::controlsKeepTheirPlaces_data()
{
    addScreenRows();
}

// Every control keeps its designed box in logical pixels, and every picture lands pixel for
// pixel at that box times the factor in the device image, unblurred: its place relative to
// the window is the same at any scale.
void TestHiDpi::controlsKeepTheirPlaces()
{
    std::span<const ui::ControlSpec> controls;
    QWidget *screen = shownScreen(&controls);
    for (const ui::ControlSpec &spec : controls) {
        if (spec.kind == ui::Kind::Line) {
            continue; // a line's box follows its stroke; barsEndAtDevicePixels places it
        }
        auto *control = screen->findChild<QWidget *>(QString::fromUtf8(spec.name));
        QCOMPARE(control->geometry(), ui::pixelBox(spec.left, spec.top, spec.width, spec.height));
    }

    const QImage image = photograph(screen);
    int compared = 0;
    for (ui::Picture *picture : screen->findChildren<ui::Picture *>()) {
        if (!picture->isVisible()) {
            continue;
        }
        const QImage source = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                // Each picture pixel fills a factor x factor square of device pixels.
                const QPoint device = (picture->pos() + QPoint(x, y)) * factor;
                const QPoint far = device + QPoint(factor - 1, factor - 1);
                if (image.pixel(device) != source.pixel(x, y) || image.pixel(far) != source.pixel(x, y)) {
                    QFAIL(qPrintable(QString("%1 differs at %2,%3").arg(picture->objectName()).arg(x).arg(y)));
                }
                ++compared;
            }
        }
    }
    QVERIFY(compared > 0);
}

// A bar ending between two logical pixels ends on the nearest device pixel: at 2 a bar of
// 320 1/3 px ends at device column 641, where a bar drawn at 1 and doubled would end at 640.
void TestHiDpi::barsEndAtDevicePixels()
{
    Form2 &f2 = Game::f2();
    f2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f2));
    f2.Line2->setX2(4805);
    const QImage image = photograph(&f2);
    const auto red = [&image](int x, int y) { return image.pixel(x, y) == qRgb(255, 0, 0); };

    const int row = 376 * factor; // the stroke is centred on Y1
    int left = 0;
    while (left < image.width() && !red(left, row)) {
        ++left;
    }
    int right = image.width() - 1;
    while (right > left && !red(right, row)) {
        --right;
    }
    QCOMPARE(left, 32 * factor);
    QCOMPARE(right + 1, static_cast<int>(std::lround(4805.0 / 15 * factor)));

    // The stroke is 10 logical pixels thick wherever no caption letter lies on it.
    const int column = 100 * factor;
    int thickness = 0;
    for (int y = row - 20 * factor; y < row + 20 * factor; ++y) {
        thickness += red(column, y) ? 1 : 0;
    }
    QCOMPARE(thickness, ui::LineShape::thickness * factor);
}

// Text drawn at device resolution has edges inside 2 x 2 blocks of device pixels; text drawn
// at 1 and doubled has none. The heading is checked, being the largest text.
void TestHiDpi::textIsDrawnAtDevicePixels()
{
    if (factor == 1) {
        QSKIP("at scale 1 device and logical pixels are the same");
    }
    Form1 &f1 = Game::f1();
    f1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f1));
    const QImage image = photograph(&f1);
    const QRect heading(f1.Label1->geometry().topLeft() * 2, f1.Label1->size() * 2);
    int split = 0;
    for (int y = heading.top(); y < heading.bottom(); y += 2) {
        for (int x = heading.left(); x < heading.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            split += (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                         || image.pixel(x + 1, y + 1) != corner)
                ? 1
                : 0;
        }
    }
    QVERIFY2(split > 50, qPrintable(QString::number(split)));
}

[[maybe_unused]] const bool tst_hidpi = registerTest<TestHiDpi>("tst_hidpi");
#include "tst_hidpi.moc"
