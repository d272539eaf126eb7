#include "ui/screen.h"

#include <QCloseEvent>
#include <QPainter>

#include <utility>
#include <vector>

namespace ui {

namespace {

std::vector<QPointer<Screen>> &liveScreens()
{
    static std::vector<QPointer<Screen>> screens;
    return screens;
}

} // namespace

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

void Screen::destroyAll()
{
    const auto screens = liveScreens();
    for (const QPointer<Screen> &screen : screens) {
        delete screen.data();
    }
    liveScreens().clear();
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
