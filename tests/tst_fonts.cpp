#include "fakes.h"

#include "registry.h"
#include "ui/fonts.h"
#include "ui/layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <memory>

// The comic face. Where "Comic Sans MS" is missing, the embedded Comic Relief must stand in
// for it whole: one face for Latin and Cyrillic alike, with the metrics the screens were laid
// out for, so that the counters and the hit land in the gaps that their captions leave.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void comicRequestIsServedByOneFace_data();
    void comicRequestIsServedByOneFace();
    void designedFaceOnlyWhereItDrawsEveryCaption_data();
    void designedFaceOnlyWhereItDrawsEveryCaption();
    void captionsLeaveRoomForTheLabelsLaidOverThem_data();
    void captionsLeaveRoomForTheLabelsLaidOverThem();

private:
    std::unique_ptr<Game> game;
};

void TestFonts::init()
{
    game = std::make_unique<Game>();
}

void TestFonts::cleanup()
{
    game.reset();
}

void TestFonts::comicRequestIsServedByOneFace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addRow("Cyrillic heading, bold italic") << "заточи!))))" << true << true;
    QTest::addRow("Cyrillic button, bold") << "Заточить" << true << false;
    QTest::addRow("Latin message, bold") << "Gravnok win!" << true << false;
    QTest::addRow("Latin message, regular") << "Gravnok win!" << false << false;
    QTest::addRow("Cyrillic, regular") << "вы жахнули гравнока" << false << false;
}

// Qt falls back glyph by glyph to another face for characters the chosen one lacks; with a
// Latin-only comic face that put Russian letters of DejaVu Sans into the same label and
// changed every width. Each text must come out as one run of one face holding every letter.
void TestFonts::comicRequestIsServedByOneFace()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QFont font = ui::font({ ui::Face::ComicSansMs, 19, bold, italic });
    const QString expected = ui::designedComicInstalled() ? "Comic Sans MS" : "Comic Relief";
    QCOMPARE(QFontInfo(font).family(), expected);
    QCOMPARE(QFontInfo(font).bold(), bold);

    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t character : text.toUcs4()) {
        QVERIFY2(raw.supportsCharacter(character), qPrintable(QString::number(character, 16)));
    }
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().rawFont().familyName().toLower(), expected.toLower());
}

void TestFonts::designedFaceOnlyWhereItDrawsEveryCaption_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("expected");
    QTest::addRow("designed name, Latin only") << "designed-latin-only.conf"
                                               << "Comic Relief";
    QTest::addRow("designed name, Latin and Cyrillic") << "designed-complete.conf"
                                                       << "Comic Sans MS";
}

// A face installed under the designed name is taken only if it can draw the Russian captions
// too; a Latin-only one would leave Qt to fill in every Cyrillic letter from another face.
void TestFonts::designedFaceOnlyWhereItDrawsEveryCaption()
{
    QFETCH(QString, configuration);
    QFETCH(QString, expected);
    const QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", qEnvironmentVariable("FONT_CONFIGS_DIR") + '/' + configuration);
    environment.insert("XDG_CACHE_HOME", cache.path());
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(qEnvironmentVariable("COMIC_FACE_PROBE"), {});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardError()), QString());
    // Regular, then bold italic.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        QStringList({ expected, expected }));
}

void TestFonts::captionsLeaveRoomForTheLabelsLaidOverThem_data()
{
    QTest::addColumn<bool>("battle");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("overlay");
    QTest::addRow("counter line under the weapon counter") << false << "Label6"
                                                           << "Label7";
    QTest::addRow("hit line under the hit") << true << "Label1"
                                            << "Label2";
}

// The caption's text before its run of spaces must end before the label laid over the gap
// starts, and the whole caption must stay on one line, or the overlay would cut letters off
// and the text after the gap would wrap out of the box.
void TestFonts::captionsLeaveRoomForTheLabelsLaidOverThem()
{
    QFETCH(bool, battle);
    QFETCH(QString, caption);
    QFETCH(QString, overlay);
    QWidget *screen = battle ? static_cast<QWidget *>(&Game::f2()) : &Game::f1();
    auto *label = screen->findChild<ui::Label *>(caption);
    auto *over = screen->findChild<ui::Label *>(overlay);
    QVERIFY(label != nullptr && over != nullptr);

    const QFontMetrics metrics(label->font());
    const QString before = label->caption().split(QRegularExpression(" {2,}")).first();
    const int end = label->x() + metrics.horizontalAdvance(before);
    QVERIFY2(end <= over->x(),
        qPrintable(QString("\"%1\" ends at %2, %3 starts at %4").arg(before).arg(end).arg(overlay).arg(over->x())));
    const QRect wrapped
        = metrics.boundingRect(label->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->caption());
    QVERIFY2(wrapped.height() < 2 * metrics.lineSpacing(), qPrintable(label->caption()));
}

[[maybe_unused]] const bool tst_fonts = registerTest<TestFonts>("tst_fonts");
#include "tst_fonts.moc"
