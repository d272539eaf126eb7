/*
 * Data-driven Qt tests for the runtime helpers. They check that ui::number reads a caption as a
 * double or throws ui::RuntimeError, that ui::text writes a double back as a caption, and that
 * narrow, checked and whole16 raise on values outside their range. They also test
 * ui::ClockRandom's draws and reseeds. Each _data slot fills a table of named columns and rows,
 * and QTest runs the slot of the same name without the suffix once per row, fetching the values by
 * column name.
 */
#include "registry.h"
#include "ui/conversions.h"
#include "ui/runtime.h"
#include "ui/services.h"

#include <QSet>
#include <QTest>

#include <cmath>

// The conversions between captions and numbers, and the real random source.
class TestRuntime : public QObject
{
    Q_OBJECT

private slots:
    void captionReadAsNumber_data();
    void captionReadAsNumber();
    void captionThatIsNoNumberRaises_data();
    void captionThatIsNoNumberRaises();
    void numberWrittenAsCaption_data();
    void numberWrittenAsCaption();
    void floatingPointStepsRaiseOnOverflow();
    void randomDrawsLieOnTheSingleGridBelowOne();
    void reseedsInOneClockTickStartIndependentStreams();
};

// Each row pairs a caption with the double it must read as. The layout text row shows that a run
// of zeros reads as plain 0.
void TestRuntime::captionReadAsNumber_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("value");
    QTest::addRow("counter") << "40" << 40.0;
    QTest::addRow("the hit label's layout text") << "000000000" << 0.0;
    QTest::addRow("largest hit") << "368631" << 368631.0;
    QTest::addRow("blanks around") << " 7 " << 7.0;
    QTest::addRow("negative") << "-1" << -1.0;
    QTest::addRow("fraction") << "2.5" << 2.5;
    QTest::addRow("exponent") << "1e3" << 1000.0;
    QTest::addRow("plus sign") << "+3" << 3.0;
    QTest::addRow("fraction alone") << ".5" << 0.5;
    QTest::addRow("point with no fraction") << "5." << 5.0;
    QTest::addRow("signed exponent") << "25E-1" << 2.5;
    QTest::addRow("tab and newline around") << "\t8\n" << 8.0;
}

void TestRuntime::captionReadAsNumber()
{
    // QFETCH must name a column added in captionReadAsNumber_data with the same type, or the fetch
    // fails.
    QFETCH(QString, caption);
    QFETCH(double, value);
    QCOMPARE(ui::number(caption), value);
}

// Each row is a caption that must be refused, from the level shown during an attempt to forms that
// std::strtod-like parsing would partly accept, such as "40x", "inf" or "0x10".
void TestRuntime::captionThatIsNoNumberRaises_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addRow("the level while an attempt runs") << "--";
    QTest::addRow("empty") << "";
    QTest::addRow("words") << "abc";
    QTest::addRow("digits with a gap") << "4 0";
    QTest::addRow("trailing junk") << "40x";
    QTest::addRow("infinity") << "inf";
    QTest::addRow("not a number") << "nan";
    QTest::addRow("beyond double range") << "1e999";
    QTest::addRow("point alone") << ".";
    QTest::addRow("sign alone") << "-";
    QTest::addRow("two signs") << "+-1";
    QTest::addRow("exponent without digits") << "1e";
    QTest::addRow("blank inside the exponent") << "1e 3";
    QTest::addRow("hexadecimal") << "0x10";
    // Only ASCII blanks surround a number; a no-break space is text.
    QTest::addRow("no-break space before") << QStringLiteral("\u00A07");
}

void TestRuntime::captionThatIsNoNumberRaises()
{
    QFETCH(QString, caption);
    // The row passes only if ui::number throws ui::RuntimeError. Returning any value, or throwing
    // another type, fails it.
    QVERIFY_THROWS_EXCEPTION(ui::RuntimeError, ui::number(caption));
}

void TestRuntime::numberWrittenAsCaption_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("caption");
    QTest::addRow("count-down") << 39.0 << "39";
    QTest::addRow("zero") << 0.0 << "0";
    // -0.0 must come out without its sign, so it reads the same as 0.0.
    QTest::addRow("negative zero") << -0.0 << "0";
    QTest::addRow("largest hit, past 16 bits") << 368631.0 << "368631";
    QTest::addRow("below zero") << -1.0 << "-1";
    QTest::addRow("fraction") << 0.5 << "0.5";
}

void TestRuntime::numberWrittenAsCaption()
{
    QFETCH(double, value);
    QFETCH(QString, caption);
    QCOMPARE(ui::text(value), caption);
}

// 4711 fits a float exactly, but 1e300 is beyond the float range and must raise. checked refuses
// infinity and NaN. whole16 accepts 32767, the largest qint16, and raises one past it.
void TestRuntime::floatingPointStepsRaiseOnOverflow()
{
    QCOMPARE(ui::narrow(4711.0), 4711.0F);
    QVERIFY_THROWS_EXCEPTION(ui::RuntimeError, ui::narrow(1e300));
    QVERIFY_THROWS_EXCEPTION(ui::RuntimeError, ui::checked(HUGE_VAL));
    QVERIFY_THROWS_EXCEPTION(ui::RuntimeError, ui::checked(std::nan("")));
    QCOMPARE(ui::whole16(32767), qint16(32767));
    QVERIFY_THROWS_EXCEPTION(ui::RuntimeError, ui::whole16(32768));
}

void TestRuntime::randomDrawsLieOnTheSingleGridBelowOne()
{
    ui::ClockRandom random;
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float u = random.next();
        QVERIFY2(u >= 0 && u < 1, qPrintable(QString::number(u)));
        // Scaling by 2^24 is exact for a float, so a whole result proves every draw is k / 2^24
        // for an integer k.
        const float scaled = u * 16777216.0F;
        QCOMPARE(scaled, std::floor(scaled));
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    // 10^5 draws reach within 10^-3 of both ends of the interval with near certainty.
    QVERIFY(lowest < 0.001F);
    QVERIFY(highest > 0.999F);
}

void TestRuntime::reseedsInOneClockTickStartIndependentStreams()
{
    ui::ClockRandom random;
    QSet<float> firsts;
    constexpr int reseeds = 10000;
    for (int i = 0; i < reseeds; ++i) {
        // Reseeding before each first draw, and collecting the draws in a set, counts how many
        // distinct streams the reseeds started; duplicates collapse into one entry.
        random.reseed();
        firsts.insert(random.next());
    }
    // 10^4 uniform draws on a 2^24 grid collide about three times by chance.
    QVERIFY2(firsts.size() >= reseeds - 20, qPrintable(QString::number(firsts.size())));
}

// The global's initialiser makes registerTest run during static initialisation; its value is
// otherwise unused.
[[maybe_unused]] const bool tst_runtime = registerTest<TestRuntime>("tst_runtime");
#include "tst_runtime.moc"
