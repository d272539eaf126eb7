#pragma once

#include <QString>

class QWidget;

namespace ui {

// Screen readers reach the screens through Qt's accessibility, which AT-SPI serves on Linux.
// Qt's own interfaces would show a screen as a filler, a bar as nothing and a label laid into
// another's run of spaces as a line of its own, so those have interfaces here: a screen is a
// frame with its title, a bar a progress bar with its value, a label reads as it shows, and a
// picture that takes a double-click offers it as its one action. A button tells, beyond its
// caption, its accessible description and its window's "spokenState" property, read whenever
// asked, so that no press changes a description under the focus.
void installAccessibleControls();

// Has the screen reader say text at once, from window. A hidden window says nothing.
void announce(QWidget *window, const QString &text);

} // namespace ui
