/*
 * Draws the bar and keeps its widget box fitted to it: the constructor stores the twip ends and
 * the built length, and setX2 moves the right end, re-fits the box, repaints and tells screen
 * readers when the rounded-up percentage changes.
 */
#include "ui/line_shape.h"

#include "ui/layout.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

LineShape::LineShape(float x1, float y1, float x2, QWidget *parent)
    : QWidget(parent)
    , m_x1(x1)
    , m_y1(y1)
    , m_x2(x2)
    , m_full(std::fabs(static_cast<double>(x2) - static_cast<double>(x1)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    follow();
}

void LineShape::setX2(float x2)
{
    const int before = percent();
    m_x2 = x2;
    follow();
    update();
    if (percent() != before) {
        QAccessibleValueChangeEvent event(this, percent());
        QAccessible::updateAccessibility(&event);
    }
}

int LineShape::percent() const
{
    const double length = static_cast<double>(m_x2) - static_cast<double>(m_x1);
    // Also catches a NaN length and a bar built with no length at all.
    if (!(length > 0) || m_full <= 0) {
        return 0;
    }
    // Rounded up: with X1 at 0, a built length of 1500 and X2 at 14, 14*100/1500 = 0.93 gives 1
    // per cent, so only 0 or below reads 0.
    return static_cast<int>(std::ceil(length * 100 / m_full));
}

void LineShape::follow()
{
    const float left = std::min(pixelsF(m_x1), pixelsF(m_x2));
    const float right = std::max(pixelsF(m_x1), pixelsF(m_x2));
    // Centred on Y1: Y1 at 150 twips is 10 px, so the top is at 5.
    const int top = static_cast<int>(std::lround(pixelsF(m_y1))) - thickness / 2;
    // Clamped so that a bar grown or shrunk far beyond the window still gets a sane widget box.
    const int x = static_cast<int>(std::clamp(std::floor(left), -100000.0F, 100000.0F));
    const int width = static_cast<int>(std::clamp(std::ceil(right), -100000.0F, 100000.0F)) - x;
    setGeometry(x, top, std::max(width, 1), thickness);
}

void LineShape::paintEvent(QPaintEvent * /*event*/)
{
    const float left = std::min(pixelsF(m_x1), pixelsF(m_x2)) - static_cast<float>(x());
    const float length = std::fabs(pixelsF(m_x2) - pixelsF(m_x1));
    QPainter painter(this);
    painter.fillRect(QRectF(left, 0, length, thickness), palette().color(QPalette::WindowText));
}

} // namespace ui
