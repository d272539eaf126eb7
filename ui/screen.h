#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "ui/runtime.h"

namespace ui {

// A top-level window of the program. Unloading, from the code or from the window's close
// button, raises Form_Unload, which in this game always ends the process.
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen();
    ~Screen() override;

    void unload();

    // For tests: deletes every screen, so that the next touch starts a fresh game.
    static void destroyAll();

protected:
    virtual void Form_Load() = 0;
    virtual void Form_Unload() = 0;

    // Drawn at the top-left corner of the client area, beneath every control. Decoded on the
    // first paint: the one screen that has such a picture starts hidden.
    void setPicture(const QString &resource);

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_pictureResource;
    QPixmap m_picture;
};

// A screen that exists at most once. The first touch (instance()) creates it hidden and runs
// its Form_Load to the end before the touching statement goes on; touches during that load
// see the same screen and load nothing again.
template <class T> class SingleScreen : public Screen
{
public:
    static T &instance()
    {
        static QPointer<T> self;
        if (self.isNull()) {
            self = new T;
            static_cast<SingleScreen *>(self.data())->Form_Load();
        }
        return *self;
    }
};

// Wires a control's event to a screen's handler, run as one guarded toolkit event.
template <class Sender, class Signal, class Target>
void handle(Sender *sender, Signal signal, Target *target, void (Target::*handler)())
{
    QObject::connect(
        sender, signal, target, [target, handler] { guarded([target, handler] { (target->*handler)(); }); });
}

// Creates the startup screen, runs its load and shows it, as the process does at start. The
// program is known by its startup screen's title, which its message boxes carry too.
template <class T> void start()
{
    guarded([] {
        T &screen = T::instance();
        setProgramTitle(screen.windowTitle());
        screen.show();
    });
}

} // namespace ui
