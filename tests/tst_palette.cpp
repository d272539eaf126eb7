#include "registry.h"

#include "battle/battle_layout.h"
#include "enchant/enchant_layout.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <map>

// Its own namespace: the in-process tests are compiled in batches of several files.
namespace palette_test {

// The coloured captions and the bars on the desktop's palette, read back from the rendered
// pixels. Each screen is built from its layout table and shown before the palette changes,
// as when a desktop switches its colour scheme while the game runs. On the light default
// every colour is drawn as designed; on dark and high-contrast palettes every coloured caption
// reaches a contrast of 4.5:1 with the window and every bar 3:1 (WCAG 2).
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void colouredControlsAreReadable_data();
    void colouredControlsAreReadable();

private:
    QPalette m_light;
};

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette scheme(QColor window, QColor text)
{
    QPalette palette(text, window, window.lighter(), window.darker(), window.darker(120), text, text, window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    return palette;
}

QRgb mostCommon(const QImage &image, QRect box, QRgb except)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != except) {
                ++counts[pixel];
            }
        }
    }
    const auto most = std::max_element(
        counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.end() ? except : most->first;
}

void TestPalette::initTestCase()
{
    m_light = QApplication::palette();
    QCOMPARE(m_light.color(QPalette::Window), QColor(239, 239, 239));
}

void TestPalette::cleanup()
{
    QApplication::setPalette(m_light);
}

void TestPalette::colouredControlsAreReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("light"); // the default: every colour exactly as designed
    QTest::addColumn<bool>("enchant"); // else the battle screen
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<double>("minimum"); // contrast with the window colour, off the light default

    const std::map<const char *, std::pair<QPalette, bool>> palettes {
        { "light", { QPalette(), true } },
        // KDE's Breeze Dark and GNOME's Adwaita-dark window and text colours.
        { "breeze-dark", { scheme(QColor(42, 46, 50), QColor(252, 252, 252)), false } },
        { "adwaita-dark", { scheme(QColor(53, 53, 53), QColor(238, 238, 236)), false } },
        // GNOME's HighContrast theme: black on white.
        { "high-contrast", { scheme(Qt::white, Qt::black), false } },
    };
    for (const auto &[paletteName, entry] : palettes) {
        for (const bool enchant : { true, false }) {
            for (const ui::ControlSpec &spec : enchant ? std::span<const ui::ControlSpec>(enchant::controls)
                                                       : std::span<const ui::ControlSpec>(battle::controls)) {
                if (spec.colour == ui::noColour) {
                    continue;
                }
                const QColor designed(spec.colour & 0xFF, (spec.colour >> 8) & 0xFF, (spec.colour >> 16) & 0xFF);
                const double minimum = spec.kind == ui::Kind::Line ? 3.0 : 4.5;
                QTest::addRow("%s %s.%s", paletteName, enchant ? "Form1" : "Form2", spec.name)
                    << (entry.second ? m_light : entry.first) << entry.second << enchant << QString(spec.name)
                    << designed << minimum;
            }
        }
    }
}

void TestPalette::colouredControlsAreReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, light);
    QFETCH(bool, enchant);
    QFETCH(QString, name);
    QFETCH(QColor, designed);
    QFETCH(double, minimum);

    QWidget window;
    if (enchant) {
        ui::build(&window, enchant::window, enchant::controls);
    } else {
        ui::build(&window, battle::window, battle::controls);
    }
    auto *control = window.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    // The control alone on its window, so that nothing else lies over or under it.
    for (QWidget *other : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        other->setVisible(other == control);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = QColor::fromRgb(mostCommon(image, image.rect(), 0));
    QCOMPARE(background, palette.color(QPalette::Window));
    const QColor drawn = QColor::fromRgb(mostCommon(image, control->geometry(), background.rgb()));
    const double ratio = contrast(drawn, background);
    qInfo("%s on %s: %.2f:1", qPrintable(drawn.name()), qPrintable(background.name()), ratio);
    if (light || contrast(designed, background) >= 3.0) {
        QCOMPARE(drawn, designed);
    } else {
        // Lighter or darker in the same hue, just far enough.
        QVERIFY(std::abs(drawn.hslHue() - designed.hslHue()) <= 2);
        QVERIFY(ratio < 5.0);
    }
    // The designed green is 4.47:1 on the light default, enough for large text as designed.
    QVERIFY(light || ratio >= minimum);
}

} // namespace palette_test

[[maybe_unused]] const bool tst_palette = registerTest<palette_test::TestPalette>("tst_palette");
#include "tst_palette.moc"
