#include "registry.h"

#include "battle/battle_layout.h"
#include "enchant/enchant_layout.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <vector>

// Its own namespace: the in-process tests are compiled in batches of several files.
namespace palette_test {

// The coloured captions and the bars on the desktop's palette, read back from the rendered
// pixels. Each screen is built from its layout table and shown before the palette changes,
// as when a desktop switches its colour scheme while the game runs. On the light default
// every colour is drawn as designed. On every palette, greys from black to white and Debian's
// qt6ct schemes among them: each coloured caption reaches what WCAG 2 asks of its text
// against the window, each bar what the caption laid on it asks against the bar; each keeps
// its hue, neither near-black nor near-white; each bar stands 3:1 apart from the window
// wherever a red of a lightness that is still seen as red could do that as well; and a
// designed colour that meets all of that is drawn exactly.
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

// A qt6ct colour scheme file: per colour group, its colours in the order of QPalette's roles.
QPalette qt6ctScheme(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QPalette palette;
    const std::pair<QPalette::ColorGroup, const char *> groups[] = { { QPalette::Active, "active_colors" },
        { QPalette::Inactive, "inactive_colors" }, { QPalette::Disabled, "disabled_colors" } };
    for (const auto &[group, key] : groups) {
        const QStringList colours = file.value(QStringLiteral("ColorScheme/%1").arg(key)).toStringList();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(colours[role].trimmed()));
        }
    }
    return palette;
}

QString qt6ctColours()
{
    return QStringLiteral("/usr/share/qt6ct/colors");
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

// The ink of a caption laid on a bar: of the pixels where both lie, the one that stands out
// most from the bar. Anti-aliased edges lie between the two; the letters' stems are the ink.
QColor inkOn(const QImage &image, QRect box, const QColor &bar)
{
    QColor ink = bar;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrast(pixel, bar) > contrast(ink, bar)) {
                ink = pixel;
            }
        }
    }
    return ink;
}

// WCAG 2: 3:1 for text of 14 pt bold or 18 pt and larger, 4.5:1 for smaller text.
double neededBy(const ui::FontSpec &font)
{
    const double points = font.pixelSize * 0.75;
    return points >= 18 || (font.bold && points >= 14) ? 3.0 : 4.5;
}

QColor atLightness(const QColor &designed, int lightness)
{
    const QColor hsl = QColor::fromHsl(designed.hslHue(), designed.hslSaturation(), lightness);
    return { hsl.red(), hsl.green(), hsl.blue() };
}

void TestPalette::initTestCase()
{
    m_light = QApplication::palette();
    QCOMPARE(m_light.color(QPalette::Window), QColor(239, 239, 239));
    QVERIFY2(!QDir(qt6ctColours()).entryList({ "*.conf" }).isEmpty(),
        "qt6ct's colour schemes are missing (scripts/setup-deps.sh test installs them)");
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
    QTest::addColumn<double>("needed"); // a caption's contrast with the window; a bar's with its caption
    QTest::addColumn<QString>("caption"); // laid on a bar

    std::vector<std::pair<QString, QPalette>> palettes {
        { "light", m_light },
        // KDE's Breeze Dark and GNOME's Adwaita-dark window and text colours.
        { "breeze-dark", scheme(QColor(42, 46, 50), QColor(252, 252, 252)) },
        { "adwaita-dark", scheme(QColor(53, 53, 53), QColor(238, 238, 236)) },
        // GNOME's HighContrast theme: black on white.
        { "high-contrast", scheme(Qt::white, Qt::black) },
    };
    // Every grey from black to white in steps of 17, with whichever of black and white text
    // reads better on it, as a desktop scheme would pair them.
    for (int grey = 0; grey <= 255; grey += 17) {
        const QColor window(grey, grey, grey);
        const QColor text = contrast(window, Qt::black) > contrast(window, Qt::white) ? Qt::black : Qt::white;
        palettes.emplace_back(QStringLiteral("grey %1").arg(window.name()), scheme(window, text));
    }
    for (const QFileInfo &file : QDir(qt6ctColours()).entryInfoList({ "*.conf" }, QDir::Files, QDir::Name)) {
        palettes.emplace_back(QStringLiteral("qt6ct %1").arg(file.baseName()), qt6ctScheme(file.filePath()));
    }
    // The captions laid on the bars.
    const std::map<QString, const char *> captionOf { { "Line1", "Label6" }, { "Line2", "Label5" } };
    for (const auto &[paletteName, palette] : palettes) {
        for (const bool enchant : { true, false }) {
            const auto table = enchant ? std::span<const ui::ControlSpec>(enchant::controls)
                                       : std::span<const ui::ControlSpec>(battle::controls);
            for (const ui::ControlSpec &spec : table) {
                if (spec.colour == ui::noColour) {
                    continue;
                }
                const QColor designed(spec.colour & 0xFF, (spec.colour >> 8) & 0xFF, (spec.colour >> 16) & 0xFF);
                QString caption;
                double needed = neededBy(spec.font);
                if (spec.kind == ui::Kind::Line) {
                    caption = captionOf.at(spec.name);
                    const auto row = std::find_if(table.begin(), table.end(),
                        [&caption](const ui::ControlSpec &other) { return caption == other.name; });
                    needed = neededBy(row->font);
                }
                QTest::addRow("%s %s.%s", qPrintable(paletteName), enchant ? "Form1" : "Form2", spec.name)
                    << palette << (paletteName == "light") << enchant << QString(spec.name) << designed << needed
                    << caption;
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
    QFETCH(double, needed);
    QFETCH(QString, caption);

    QWidget window;
    if (enchant) {
        ui::build(&window, enchant::window, enchant::controls);
    } else {
        ui::build(&window, battle::window, battle::controls);
    }
    auto *control = window.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    // The control alone on its window, with the caption laid on it, so that nothing else lies
    // over or under it.
    for (QWidget *other : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        other->setVisible(other == control || other->objectName() == caption);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();

    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = QColor::fromRgb(mostCommon(image, image.rect(), 0));
    QCOMPARE(background, palette.color(QPalette::Window));
    const QColor drawn = QColor::fromRgb(mostCommon(image, control->geometry(), background.rgb()));
    if (light) {
        QCOMPARE(drawn, designed);
    }

    // What must stand out from the drawn colour, by `needed`.
    QColor beside = background;
    if (!caption.isEmpty()) {
        const QRect on = control->geometry() & window.findChild<QWidget *>(caption)->geometry();
        beside = inkOn(image, on, drawn);
        QCOMPARE(beside, palette.color(QPalette::WindowText));
    }
    const double ratio = contrast(drawn, beside);
    const double apart = contrast(drawn, background);
    qInfo("%s: %s, %.2f:1 against %s%s, %.2f:1 against the window %s", qPrintable(name), qPrintable(drawn.name()),
        ratio, caption.isEmpty() ? "the window " : "its caption ", qPrintable(beside.name()), apart,
        qPrintable(background.name()));
    QVERIFY2(ratio >= needed, "unreadable");

    // The same hue, neither near-black nor near-white (nor grey, which has no hue).
    QVERIFY(std::abs(drawn.hslHue() - designed.hslHue()) <= 2);
    QVERIFY(drawn.hslSaturation() >= designed.hslSaturation() - 3);
    QVERIFY(drawn.lightnessF() >= 0.15 && drawn.lightnessF() <= 0.9);

    const bool bar = !caption.isEmpty();
    const auto meetsAll = [&](const QColor &colour) {
        return contrast(colour, beside) >= needed && (!bar || contrast(colour, background) >= 3.0);
    };
    if (meetsAll(designed)) {
        QCOMPARE(drawn, designed);
    }
    if (bar) {
        // Apart from the window wherever a red of a lightness plainly seen as red (a quarter to
        // four fifths) could be, with the caption still readable.
        bool possible = false;
        for (int lightness = 64; lightness <= 204; ++lightness) {
            possible = possible || meetsAll(atLightness(designed, lightness));
        }
        QVERIFY2(!possible || apart >= 3.0, "the bar could stand apart from the window");
    }
}

} // namespace palette_test

[[maybe_unused]] const bool tst_palette = registerTest<palette_test::TestPalette>("tst_palette");
#include "tst_palette.moc"
