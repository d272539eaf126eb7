#pragma once

#include <QString>

class QWidget;

namespace ui {

// Screen readers reach the screens through Qt's accessibility, which AT-SPI serves on Linux.
// Buttons and pictures are served by Qt's own interfaces; labels need one of their own,
// since an opaque label laid over another hides it without either being hidden, and the
// health bars one that says what they are.
void installAccessibleControls();

// Has the screen reader say text at once, from window. A screen reader drops a change of a
// label's or an unfocused control's name, and Qt sends a changed name without its text; what
// it does speak at once, whatever holds the focus, is a notification that shows up. So each
// window keeps one notification, out of sight and empty of pixels, that is hidden, given the
// text and shown again. A hidden window says nothing.
void announce(QWidget *window, const QString &text);

// What a control tells beyond its caption, spoken when the focus arrives on it and when the
// user asks where they are.
void describe(QWidget *control, const QString &text);

} // namespace ui
