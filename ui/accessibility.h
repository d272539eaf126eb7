#pragma once

#include <QString>

namespace ui {

// Screen readers reach the screens through Qt's accessibility, which AT-SPI serves on Linux.
// Buttons and pictures are served by Qt's own interfaces; labels need one of their own,
// since an opaque label laid over another hides it without either being hidden, and the
// health bars one that says what they are.
void installAccessibleControls();

} // namespace ui
