#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/preload.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

// The start-up thread, started as the game starts it (see main below): before the
// application object exists, told when it does, and waited for before anything is drawn.
class TestPreload : public QObject
{
    Q_OBJECT

private slots:
    void comicFaceIsInPlaceOnceWaitedFor();
    void endsWhenTheApplicationNeverStarts();
};

// Naming the face for a caption leaves registering it to the thread, so a thread that
// skipped it, or a wait() that returned before it was done, would leave the captions in
// whatever face fontconfig offers instead.
void TestPreload::comicFaceIsInPlaceOnceWaitedFor()
{
    const bool designed = ui::designedComicInstalled();
    QVERIFY(!designed || QFontDatabase::hasFamily("Comic Sans MS"));
    QCOMPARE(QFontDatabase::hasFamily("Comic Relief"), !designed);
    for (const bool bold : { false, true }) {
        const QFont font = ui::font({ ui::Face::ComicSansMs, 19, bold, false });
        QCOMPARE(QFontInfo(font).family(), designed ? "Comic Sans MS" : "Comic Relief");
    }
}

// A program that fails before its application object exists must still be able to end:
// the thread waits for a start that never comes, and has to be stopped, not joined. Such a
// preload is destroyed on a thread of its own here, so that a destructor that never returns
// fails the test instead of hanging it.
void TestPreload::endsWhenTheApplicationNeverStarts()
{
    auto *preload = new ui::Preload;
    auto destroyed = std::make_shared<std::promise<void>>();
    std::future<void> done = destroyed->get_future();
    std::thread([preload, destroyed] {
        delete preload;
        destroyed->set_value();
    }).detach();
    QVERIFY2(done.wait_for(std::chrono::seconds(20)) == std::future_status::ready,
        "destroying a preload that was never told of the application did not return within 20 s");
}

int main(int argc, char *argv[])
{
    ui::Preload preload;
    QApplication app(argc, argv);
    preload.applicationStarted();
    preload.wait();
    TestPreload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preload.moc"
