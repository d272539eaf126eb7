#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "ui/runtime.h"

namespace ui {

// A screen is a top-level window that exists at most once. The first touch of a screen
// (its instance()) creates it hidden and runs its Form_Load to the end before the touching
// statement goes on; touches during that load see the same screen and load nothing again.
// Unloading, from the code or from the window's close button, raises Form_Unload, which in
// this game always ends the process.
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
    virtual void Form_Unload(bool &cancel) = 0;

    template <class T> static T &single(QPointer<T> &slot)
    {
        if (slot.isNull()) {
            slot = new T;
            static_cast<Screen *>(slot.data())->Form_Load();
        }
        return *slot;
    }

    // Drawn at the top-left corner of the client area, beneath every control. Decoded on the
    // first paint: the one screen that has such a picture starts hidden.
    void setPicture(const QString &resource);

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_pictureResource;
    QPixmap m_picture;
};

// A control of a screen, by its name.
template <class T> T *control(QWidget *screen, const char *name)
{
    return screen->findChild<T *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

// Wires a control's event to a screen's handler, run as one guarded toolkit event.
template <class Sender, class Signal, class Target>
void handle(Sender *sender, Signal signal, Target *target, void (Target::*handler)())
{
    QObject::connect(
        sender, signal, target, [target, handler] { guarded([target, handler] { (target->*handler)(); }); });
}

// Creates the startup screen, runs its load and shows it, as the process does at start.
template <class T> void start()
{
    guarded([] { T::instance().show(); });
}

} // namespace ui
