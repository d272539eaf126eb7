#include "registry.h"

#include <QImage>
#include <QTest>

// The program's icon in the hicolor theme. Software centres want 64 x 64 and more, but the
// icon is drawn at 32 x 32: the larger sizes must repeat its pixels by whole factors, so the
// menu shows the same crisp picture, transparency included, and never a blurred one.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void themeIconsRepeatTheDesignedPixels_data();
    void themeIconsRepeatTheDesignedPixels();
};

void TestIcons::themeIconsRepeatTheDesignedPixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("32 x 32, as designed") << 32;
    QTest::addRow("64 x 64") << 64;
    QTest::addRow("128 x 128") << 128;
    QTest::addRow("256 x 256") << 256;
}

void TestIcons::themeIconsRepeatTheDesignedPixels()
{
    QFETCH(int, size);
    const QImage designed(":/assets/enchant_icon.ico");
    QCOMPARE(designed.size(), QSize(32, 32));
    const QString file = QString("%1/icons/%2x%2.png").arg(qEnvironmentVariable("ASSETS_DIR")).arg(size);
    const QImage icon(file);
    QVERIFY2(!icon.isNull(), qPrintable(file));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());

    const int factor = size / designed.width();
    int transparent = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb expected = designed.pixel(x / factor, y / factor);
            const QRgb shown = icon.pixel(x, y);
            // Fully transparent pixels may carry any colour.
            const bool same = qAlpha(expected) == 0 ? qAlpha(shown) == 0 : shown == expected;
            if (!same) {
                QFAIL(qPrintable(
                    QString("pixel %1,%2 is %3, not %4").arg(x).arg(y).arg(shown, 8, 16).arg(expected, 8, 16)));
            }
            transparent += qAlpha(shown) == 0 ? 1 : 0;
        }
    }
    QVERIFY(transparent > 0);
}

[[maybe_unused]] const bool tst_icons = registerTest<TestIcons>("tst_icons");
#include "tst_icons.moc"
