#include "ui/screen.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <optional>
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

// Where a window, its client area at `client` in a frame of `margins`, opens on a screen's free
// area: where it stands if all of it is on the area; else moved in from the edges it runs off,
// as far as needed; and where it is larger than the area, with its frame's top-left corner,
// and so its title bar, on it.
QRect fitted(QRect client, QMargins margins, QRect area)
{
    const QRect frame = client.marginsAdded(margins);
    const auto shift = [](int low, int high, int areaLow, int areaHigh) {
        if (high > areaHigh) {
            return std::max(areaHigh - high, areaLow - low);
        }
        return std::max(0, areaLow - low);
    };
    return client.translated(shift(frame.left(), frame.right(), area.left(), area.right()),
        shift(frame.top(), frame.bottom(), area.top(), area.bottom()));
}

// The frame the window manager gave the last window it framed, if any yet: on a desktop every
// window of the game gets the same.
std::optional<QMargins> g_frame;

// The frame around a window's client area, once the window manager has framed it. While it
// reparents the window, the frame may read as smaller than the client area: not a frame yet.
std::optional<QMargins> framed(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (!window->isVisible() || frame == client || !frame.contains(client)) {
        return std::nullopt;
    }
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom());
}

// The frame a window has, or will likely have once the window manager has framed it: the
// last framed window's, else a title bar and a thin border as the style draws them.
QMargins frameOf(const QWidget *window)
{
    if (const std::optional<QMargins> margins = framed(window)) {
        g_frame = margins;
    }
    if (g_frame.has_value()) {
        return *g_frame;
    }
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return { border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border };
}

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
    // A window manager may frame a window without moving it: it is framed by its first paint.
    if (m_framePending) {
        QMetaObject::invokeMethod(this, &Screen::placeInFrame, Qt::QueuedConnection);
    }
    if (!m_pictureResource.isEmpty()) {
        m_picture = QPixmap(std::exchange(m_pictureResource, {}));
    }
    if (!m_picture.isNull()) {
        QPainter(this).drawPixmap(0, 0, m_picture);
    }
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the window is mapped, with the frame it is likely to get; once framed, again with
    // the frame it got.
    if (!event->spontaneous()) {
        m_stored = geometry();
        m_placed = fitted(m_stored, frameOf(this), screenArea());
        m_framePending = true;
        if (m_placed != m_stored) {
            setGeometry(m_placed);
        }
    }
}

void Screen::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeInFrame();
}

void Screen::placeInFrame()
{
    // While the window manager reparents the window its position may read as anything: only
    // the frame is taken from it, and the place worked out again from where the window stood.
    if (m_framePending && framed(this).has_value()) {
        m_framePending = false;
        const QRect placed = fitted(m_stored, frameOf(this), screenArea());
        if (placed != m_placed) {
            m_placed = placed;
            setGeometry(placed);
        }
    }
}

QRect Screen::screenArea() const
{
    const QScreen *on = QGuiApplication::screenAt(m_stored.topLeft());
    return (on != nullptr ? on : screen())->availableGeometry();
}

void Screen::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar unloads the screen; nothing here can refuse it.
    event->accept();
    guarded([this] { unload(); });
}

} // namespace ui
