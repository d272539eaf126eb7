#pragma once

#include <QString>

namespace ui {

// Screen readers reach the screens through Qt's accessibility, which AT-SPI serves on Linux.
// Buttons and pictures are served by Qt's own interfaces; labels need one of their own,
// since an opaque label laid over another hides it without either being hidden, and the
// health bars one that says what they are.
void installAccessibleControls();

// What a picture shows, in a word, for a screen reader; empty for an unknown picture.
QString pictureName(const QString &resource);

} // namespace ui
