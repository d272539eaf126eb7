/*
 * Widgets that the game screens are built from. A Label paints its caption over an optional
 * window-coloured fill. It emits clicked only when a left press is followed by a left release
 * inside its box. A Button stays out of the default-button mechanism and takes keyboard focus. A
 * Picture decodes its resource on the first call to load(), which showing, painting and outside
 * callers all trigger. It emits doubleClicked on a left double-click, or from doubleClick() while
 * visible.
 */
#include "ui/controls.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace ui {

Label::Label(QWidget *parent, bool transparent)
    : QLabel(parent)
    , m_transparent(transparent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    update();
}

void Label::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    if (!m_transparent) {
        painter.fillRect(rect(), palette().window());
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // The left press recorded in mousePressEvent must end in a left release inside the box;
    // releasing outside cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        emit clicked();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent * /*event*/)
{
    m_pressed = false;
}

Button::Button(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // Neither auto-default nor default, so Enter does not press the button unless it has the
    // focus.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

Picture::Picture(QString resource, QWidget *parent)
    : QLabel(parent)
    , m_resource(std::move(resource))
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::load()
{
    // m_loaded is set before decoding, so a resource that fails to load is tried only once and
    // leaves the pixmap empty.
    if (!m_loaded) {
        m_loaded = true;
        setPixmap(QPixmap(m_resource));
    }
}

bool Picture::takesDoubleClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Picture::doubleClicked));
}

void Picture::doubleClick()
{
    if (isVisible()) {
        emit doubleClicked();
    }
}

void Picture::showEvent(QShowEvent *event)
{
    load();
    QLabel::showEvent(event);
}

void Picture::paintEvent(QPaintEvent * /*event*/)
{
    // A hidden screen can be painted without being shown, by grab() for one.
    load();
    QPainter painter(this);
    const qreal ratio = devicePixelRatio();
    // Smoothing is on only for a fractional ratio. At 2, floor gives 2 and pixels stay sharp
    // squares; at 1.5, floor gives 1, so smoothing is used.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawPixmap(0, 0, pixmap());
}

void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A real double-click needs no visibility check, since a hidden widget receives no mouse
    // events.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
}

} // namespace ui
