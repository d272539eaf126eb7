#include "registry.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

// The nine pictures as committed in assets/: each file's bytes are parsed here, not through an
// image library, so a picture regenerated in the wrong format fails even where Qt would still
// show it. The embedded copies are then checked to load as the same pictures.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void headerGivesFormatSizeAndDepth_data();
    void headerGivesFormatSizeAndDepth();
    void embeddedPictureLoadsAsTheFile_data();
    void embeddedPictureLoadsAsTheFile();
    void jpegIsBaselineSubsampledAtItsQuality_data();
    void jpegIsBaselineSubsampledAtItsQuality();
    void iconIsOneClassic16ColourImageWithMask();
    void iconMaskIsWhatQtShowsAsTransparent();
    void windowPictureUsesGroundAndClassicColoursOnly();
};

namespace {

struct Header
{
    QString format;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

QByteArray fileBytes(const QString &name)
{
    QFile file((qEnvironmentVariable("ASSETS_DIR") + '/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

quint16 le16(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}
qint32 le32(const QByteArray &d, qsizetype at)
{
    return qFromLittleEndian<qint32>(d.constData() + at);
}
quint16 be16(const QByteArray &d, qsizetype at)
{
    return qFromBigEndian<quint16>(d.constData() + at);
}
quint8 byteAt(const QByteArray &d, qsizetype at)
{
    return static_cast<quint8>(d.at(at));
}

struct JpegSegment
{
    quint8 marker = 0;
    QByteArray payload;
};

// The marker segments before the first scan; the entropy-coded data after it holds none we need.
QList<JpegSegment> jpegSegments(const QByteArray &d)
{
    QList<JpegSegment> segments;
    qsizetype at = 2;
    while (at + 4 <= d.size() && byteAt(d, at) == 0xFF) {
        const quint8 marker = byteAt(d, at + 1);
        const quint16 length = be16(d, at + 2);
        segments.append({ marker, d.mid(at + 4, length - 2) });
        if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return segments;
}

// Reads the picture's kind, size and depth from its own header bytes.
Header parseHeader(const QByteArray &d)
{
    if (d.startsWith(QByteArray("\x00\x00\x01\x00", 4)) && d.size() >= 22 + 40) {
        const qint32 image = le32(d, 18);
        // The bitmap header's height counts the colour plane and the mask, hence the halving.
        return { "ico", le32(d, image + 4), le32(d, image + 8) / 2, le16(d, image + 14) };
    }
    if (d.startsWith("BM") && d.size() >= 54) {
        return { "bmp", le32(d, 18), le32(d, 22), le16(d, 28) };
    }
    if (d.startsWith("\xFF\xD8\xFF")) {
        for (const JpegSegment &s : jpegSegments(d)) {
            const bool frame
                = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 && s.marker != 0xCC;
            if (frame && s.payload.size() >= 6) {
                return { "jpg", be16(s.payload, 3), be16(s.payload, 1), byteAt(s.payload, 0) * byteAt(s.payload, 5) };
            }
        }
    }
    return {};
}

// The icon's pieces: 6-byte header, one 16-byte directory entry, then the bitmap header,
// palette, 4-bit colour plane and 1-bit mask, both stored bottom row first.
constexpr int iconSize = 32;
constexpr int iconImage = 6 + 16;
constexpr int iconPalette = iconImage + 40;
constexpr int iconXor = iconPalette + 16 * 4;
constexpr int iconAnd = iconXor + iconSize * iconSize / 2;
constexpr int iconFileSize = iconAnd + iconSize * 4;

bool iconTransparent(const QByteArray &d, int x, int y)
{
    const int row = iconSize - 1 - y;
    return (byteAt(d, iconAnd + row * 4 + x / 8) >> (7 - x % 8)) & 1;
}

QRgb iconColour(const QByteArray &d, int x, int y)
{
    const int row = iconSize - 1 - y;
    const quint8 pair = byteAt(d, iconXor + row * iconSize / 2 + x / 2);
    const int entry = iconPalette + 4 * (x % 2 == 0 ? pair >> 4 : pair & 0x0F);
    return qRgb(byteAt(d, entry + 2), byteAt(d, entry + 1), byteAt(d, entry));
}

const QSet<QRgb> &classicColours()
{
    static const QSet<QRgb> colours { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
        qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
        qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255),
        qRgb(255, 255, 255) };
    return colours;
}

void addNineRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("opaque");
    QTest::addRow("program icon") << "enchant_icon.ico"
                                  << "ico" << QSize(32, 32) << 4 << false;
    QTest::addRow("sword") << "enchant_image1.jpg"
                           << "jpg" << QSize(48, 48) << 24 << true;
    QTest::addRow("armour, the one large item") << "enchant_image2.jpg"
                                                << "jpg" << QSize(96, 96) << 24 << true;
    QTest::addRow("helmet") << "enchant_image3.jpg"
                            << "jpg" << QSize(48, 48) << 24 << true;
    QTest::addRow("bow, in the sword's place") << "enchant_image4.jpg"
                                               << "jpg" << QSize(48, 48) << 24 << true;
    QTest::addRow("gauntlet") << "enchant_image5.jpg"
                              << "jpg" << QSize(48, 48) << 24 << true;
    QTest::addRow("boots") << "enchant_image6.jpg"
                           << "jpg" << QSize(48, 48) << 24 << true;
    QTest::addRow("boss") << "battle_image1.jpg"
                          << "jpg" << QSize(280, 320) << 24 << true;
    QTest::addRow("battle window picture") << "battle_picture.bmp"
                                           << "bmp" << QSize(16, 16) << 24 << true;
}

} // namespace

void TestAssets::headerGivesFormatSizeAndDepth_data()
{
    addNineRows();
}

void TestAssets::headerGivesFormatSizeAndDepth()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(int, bitsPerPixel);
    const Header header = parseHeader(fileBytes(file));
    QCOMPARE(header.format, format);
    QCOMPARE(QSize(header.width, header.height), size);
    QCOMPARE(header.bitsPerPixel, bitsPerPixel);
}

void TestAssets::embeddedPictureLoadsAsTheFile_data()
{
    addNineRows();
}

// The program shows the copies built into it; they must be the committed pictures, and only
// the icon may let anything behind it show through.
void TestAssets::embeddedPictureLoadsAsTheFile()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    const QImage embedded(QStringLiteral(":/assets/") + file);
    const QImage onDisk((qEnvironmentVariable("ASSETS_DIR") + '/') + file);
    QVERIFY2(!embedded.isNull(), qPrintable(file));
    QCOMPARE(embedded.size(), size);
    QCOMPARE(embedded.convertToFormat(QImage::Format_ARGB32), onDisk.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(!embedded.hasAlphaChannel(), opaque);
}

void TestAssets::jpegIsBaselineSubsampledAtItsQuality_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("minLumaStep");
    QTest::addColumn<double>("maxLumaStep");
    // The mean of the 64 luminance quantiser steps measures quality: the standard table's mean
    // is about 58 at quality 50. Items are moderate (quality about 75, mean near 29, mild block
    // noise); the boss is high (quality above 90, mean below 12).
    QTest::addRow("sword, moderate") << "enchant_image1.jpg" << 15.0 << 45.0;
    QTest::addRow("armour, moderate") << "enchant_image2.jpg" << 15.0 << 45.0;
    QTest::addRow("helmet, moderate") << "enchant_image3.jpg" << 15.0 << 45.0;
    QTest::addRow("bow, moderate") << "enchant_image4.jpg" << 15.0 << 45.0;
    QTest::addRow("gauntlet, moderate") << "enchant_image5.jpg" << 15.0 << 45.0;
    QTest::addRow("boots, moderate") << "enchant_image6.jpg" << 15.0 << 45.0;
    QTest::addRow("boss, high") << "battle_image1.jpg" << 1.0 << 12.0;
}

void TestAssets::jpegIsBaselineSubsampledAtItsQuality()
{
    QFETCH(QString, file);
    QFETCH(double, minLumaStep);
    QFETCH(double, maxLumaStep);
    const QList<JpegSegment> segments = jpegSegments(fileBytes(file));
    QVERIFY(!segments.isEmpty());

    QList<quint8> frames;
    double lumaStepMean = 0;
    for (const JpegSegment &s : segments) {
        if (s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8 && s.marker != 0xCC) {
            frames.append(s.marker);
        }
        // A quantisation segment may hold several tables: precision/id byte, then 64 steps.
        for (qsizetype at = 0; s.marker == 0xDB && at + 65 <= s.payload.size(); at += 65) {
            if (byteAt(s.payload, at) != 0x00) {
                continue; // 8-bit table 0 is the luminance one
            }
            int sum = 0;
            for (int i = 1; i <= 64; ++i) {
                sum += byteAt(s.payload, at + i);
            }
            lumaStepMean = sum / 64.0;
        }
    }
    QCOMPARE(frames, QList<quint8> { 0xC0 }); // baseline only: no progressive or extended frame
    const QByteArray frame = std::find_if(segments.cbegin(), segments.cend(), [](const JpegSegment &s) {
        return s.marker == 0xC0;
    })->payload;
    QCOMPARE(frame.size(), 6 + 3 * 3);
    QCOMPARE(byteAt(frame, 0), quint8(8)); // bits per channel
    QCOMPARE(byteAt(frame, 5), quint8(3)); // Y, Cb, Cr
    QCOMPARE(byteAt(frame, 6 + 1), quint8(0x22)); // luminance sampled 2 x 2 ...
    QCOMPARE(byteAt(frame, 9 + 1), quint8(0x11)); // ... each chroma channel once per 2 x 2 block
    QCOMPARE(byteAt(frame, 12 + 1), quint8(0x11));
    QVERIFY2(lumaStepMean >= minLumaStep && lumaStepMean <= maxLumaStep, qPrintable(QString::number(lumaStepMean)));
}

void TestAssets::iconIsOneClassic16ColourImageWithMask()
{
    const QByteArray d = fileBytes("enchant_icon.ico");
    QCOMPARE(d.size(), iconFileSize);
    QCOMPARE(iconFileSize, 766);
    QCOMPARE(le16(d, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(le16(d, 4), quint16(1)); // one image
    QCOMPARE(byteAt(d, 6), quint8(iconSize));
    QCOMPARE(byteAt(d, 7), quint8(iconSize));
    QCOMPARE(byteAt(d, 8), quint8(16)); // palette entries
    QCOMPARE(le16(d, 12), quint16(4));
    QCOMPARE(le32(d, 14), iconFileSize - iconImage);
    QCOMPARE(le32(d, 18), iconImage);
    QCOMPARE(le32(d, iconImage), 40);
    QCOMPARE(le16(d, iconImage + 12), quint16(1)); // planes
    QCOMPARE(le32(d, iconImage + 16), 0); // uncompressed

    // The swords use white, black, grey, olive and yellow; the rest of the square is see-through.
    const QSet<QRgb> swordColours { qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(128, 128, 0),
        qRgb(255, 255, 0) };
    int transparent = 0;
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            if (iconTransparent(d, x, y)) {
                ++transparent;
            } else {
                QVERIFY2(swordColours.contains(iconColour(d, x, y)), qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(transparent > iconSize * iconSize / 4);
    QVERIFY(transparent < iconSize * iconSize * 3 / 4);
    QVERIFY(iconTransparent(d, iconSize / 2, 2)); // between the two points
    QVERIFY(!iconTransparent(d, iconSize / 2, iconSize / 2 - 1)); // where the blades cross
}

// The window shows what lies behind the icon exactly where its mask says so.
void TestAssets::iconMaskIsWhatQtShowsAsTransparent()
{
    const QByteArray d = fileBytes("enchant_icon.ico");
    QCOMPARE(d.size(), iconFileSize);
    const QImage loaded = QImage(":/assets/enchant_icon.ico").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(loaded.size(), QSize(iconSize, iconSize));
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const QRgb shown = loaded.pixel(x, y);
            const QRgb expected = iconTransparent(d, x, y) ? 0 : (iconColour(d, x, y) | 0xFF000000);
            QVERIFY2(qAlpha(shown) == qAlpha(expected) && (qAlpha(shown) == 0 || shown == expected),
                qPrintable(QString("%1,%2: %3").arg(x).arg(y).arg(shown, 8, 16)));
        }
    }
}

void TestAssets::windowPictureUsesGroundAndClassicColoursOnly()
{
    const QByteArray d = fileBytes("battle_picture.bmp");
    constexpr int side = 16;
    constexpr int pixels = 14 + 40;
    QCOMPARE(d.size(), 822); // headers plus 16 rows of 48 bytes, already 4-byte aligned
    QCOMPARE(le32(d, 2), 822);
    QCOMPARE(le32(d, 10), pixels);
    QCOMPARE(le32(d, 14), 40);
    QCOMPARE(le16(d, 28), quint16(24));
    QCOMPARE(le32(d, 30), 0); // uncompressed

    auto colour = [&](int x, int y) {
        const qsizetype at = pixels + (side - 1 - y) * side * 3 + x * 3;
        return qRgb(byteAt(d, at + 2), byteAt(d, at + 1), byteAt(d, at));
    };
    const QRgb ground = qRgb(136, 192, 184);
    QCOMPARE(colour(0, 0), ground);
    QCOMPARE(colour(side - 1, 0), ground);
    QCOMPARE(colour(side - 1, side - 1), ground);
    QSet<QRgb> used;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb c = colour(x, y);
            QVERIFY2(c == ground || classicColours().contains(c), qPrintable(QString("%1,%2").arg(x).arg(y)));
            used.insert(c);
        }
    }
    QVERIFY(used.size() > 8); // the sheet and its three shapes, not a flat square
}

[[maybe_unused]] const bool tst_assets = registerTest<TestAssets>("tst_assets");
#include "tst_assets.moc"
