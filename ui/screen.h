#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "ui/runtime.h"

#include <functional>

namespace ui {

// A top-level window of the program. Unloading, from the code or from the window's close
// button, raises Form_Unload, which in this game always ends the process.
class Screen : public QWidget
{
    Q_OBJECT
    // What each button of the screen tells a screen reader beyond its caption ("where am I").
    Q_PROPERTY(QString spokenState READ spokenState)

public:
    Screen();
    ~Screen() override;

    void unload();

    // Runs a handler of this screen for an event of sender; then a screen reader hears its
    // result (spokenResult), from the screen shown by then, unless the focus that the handler
    // moved tells it already with the state.
    void respond(const QObject *sender, const std::function<void()> &handler);

    // For tests: deletes every screen, so that the next touch starts a fresh game.
    static void destroyAll();

    // The screen the player is looking at: the active one, else the newest visible one; or none.
    static Screen *shown();

protected:
    virtual void Form_Load() = 0;
    virtual void Form_Unload() = 0;

    // What a screen reader says after an event of sender, in the screen's own words; empty
    // for nothing. Asked once per event, when the handler returns or when it calls
    // speakPendingResult, whichever comes first.
    virtual QString spokenResult(const QObject *sender) const;
    virtual QString spokenState() const;

    // Drawn at the top-left corner of the client area, beneath every control. Decoded on the
    // first paint: the one screen that has such a picture starts hidden.
    void setPicture(const QString &resource);

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    friend void speakPendingResult();

    // The free area of the screen the window stands on.
    QRect screenArea() const;
    // Places the window again once it has its frame.
    void placeInFrame();

    QString m_pictureResource;
    QPixmap m_picture;
    // Where the window stood when last shown, and where it was placed on the screen then;
    // until the window manager has framed it, both are kept to place it again.
    QRect m_stored;
    QRect m_placed;
    bool m_framePending = false;
};

// A screen that exists at most once. The first touch (instance()) creates it hidden and runs
// its Form_Load to the end before the touching statement goes on; touches during that load
// see the same screen and load nothing again. `created` runs on a new screen before its load.
template <class T> class SingleScreen : public Screen
{
public:
    static T &instance(const std::function<void(T &)> &created = {})
    {
        static QPointer<T> self;
        if (self.isNull()) {
            self = new T;
            if (created) {
                created(*self);
            }
            static_cast<SingleScreen *>(self.data())->Form_Load();
        }
        return *self;
    }
};

// Speaks the result of the event being handled now, if it has not been spoken yet: before a
// message box, which may end the process, the event's result is heard first.
void speakPendingResult();

// Wires a control's event to a screen's handler, run as one guarded toolkit event.
template <class Sender, class Signal, class Target>
void handle(Sender *sender, Signal signal, Target *target, void (Target::*handler)())
{
    QObject::connect(sender, signal, target, [sender, target, handler] {
        guarded([sender, target, handler] { target->respond(sender, [target, handler] { (target->*handler)(); }); });
    });
}

// Creates the startup screen, runs its load and shows it, as the process does at start. The
// program is known by its startup screen's title, which its message boxes carry too, an error's
// during that load included.
template <class T> void start()
{
    guarded([] {
        T &screen = T::instance([](T &created) { setProgramTitle(created.windowTitle()); });
        screen.show();
    });
}

} // namespace ui
