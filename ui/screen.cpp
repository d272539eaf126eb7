#include "ui/screen.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

std::vector<QPointer<Screen>> &liveScreens()
{
    static std::vector<QPointer<Screen>> screens;
    return screens;
}

// The event being handled, until its result has been spoken.
struct Pending
{
    QPointer<Screen> screen;
    const QObject *sender = nullptr;
    QPointer<QWidget> focus; // before the handler ran
};
Pending g_pending;

} // namespace

void speakPendingResult()
{
    const Pending pending = std::exchange(g_pending, {});
    if (pending.screen.isNull()) {
        return;
    }
    const QString result = pending.screen->spokenResult(pending.sender);
    Screen *shown = pending.screen->isVisible() ? pending.screen.data() : Screen::shown();
    if (shown == nullptr) {
        return;
    }
    // A focus moved on the screen is spoken with the state: a result that is the state is heard
    // then.
    QWidget *focus = QApplication::focusWidget();
    if (focus != pending.focus && focus != nullptr && focus->window() == shown && result == shown->spokenState()) {
        return;
    }
    announce(shown, result);
}

Screen::Screen()
{
    liveScreens().emplace_back(this);
}

Screen::~Screen()
{
    std::erase_if(liveScreens(), [this](const QPointer<Screen> &screen) { return screen.isNull() || screen == this; });
}

void Screen::unload()
{
    Form_Unload();
    if (ended()) {
        return;
    }
    hide();
    deleteLater();
}

void Screen::respond(const QObject *sender, const std::function<void()> &handler)
{
    g_pending = { this, sender, QApplication::focusWidget() };
    try {
        handler();
    } catch (...) {
        // An error is reported in a message box, which must not speak a half-done result.
        g_pending = {};
        throw;
    }
    speakPendingResult();
}

QString Screen::spokenResult(const QObject * /*sender*/) const
{
    return {};
}

QString Screen::spokenState() const
{
    return {};
}

void Screen::destroyAll()
{
    const auto screens = liveScreens();
    for (const QPointer<Screen> &screen : screens) {
        delete screen.data();
    }
    liveScreens().clear();
}

Screen *Screen::shown()
{
    if (auto *active = qobject_cast<Screen *>(QApplication::activeWindow()); active != nullptr) {
        return active;
    }
    const auto &screens = liveScreens();
    const auto visible = std::find_if(screens.rbegin(), screens.rend(),
        [](const QPointer<Screen> &screen) { return !screen.isNull() && screen->isVisible(); });
    return visible == screens.rend() ? nullptr : visible->data();
}

void Screen::setPicture(const QString &resource)
{
    m_pictureResource = resource;
    m_picture = {};
}

void Screen::paintEvent(QPaintEvent * /*event*/)
{
    if (!m_pictureResource.isEmpty()) {
        m_picture = QPixmap(std::exchange(m_pictureResource, {}));
    }
    if (!m_picture.isNull()) {
        QPainter(this).drawPixmap(0, 0, m_picture);
    }
}

void Screen::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar unloads the screen; nothing here can refuse it.
    event->accept();
    guarded([this] { unload(); });
}

} // namespace ui
