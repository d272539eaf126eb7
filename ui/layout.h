#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <span>
#include <type_traits>

class QWidget;

namespace ui {

// Screens are described in the units they were designed in: twips (1/1440 inch, 15 to a
// pixel at 96 dpi) and colours as 0xBBGGRR. This file is the one place that turns them
// into logical pixels, QColor and QFont; Qt's high-DPI scaling takes it from there.

enum class Kind { Button, Label, TransparentLabel, Picture, Line };

enum class Face { Default, ComicSansMs };

struct FontSpec
{
    Face face = Face::Default;
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
};

inline constexpr int noColour = -1;
inline constexpr int noTab = -1;

// Sets the screen's member that holds a row's control (see bind below).
using Binder = void (*)(QWidget *screen, QWidget *control);

struct ControlSpec
{
    const char *name;
    Kind kind;
    // Caption, or the resource name of a picture.
    const char *content;
    // Box in twips (left, top, width, height); a line gives X1, Y1, X2, Y2 instead.
    int left, top, width, height;
    FontSpec font;
    int colour; // 0xBBGGRR, or noColour for the toolkit's default text colour
    int tabIndex;
    Binder bind = nullptr;
    // For a screen reader: what a picture shows, in a word; a line's name; what a button does
    // beyond its caption.
    const char *spoken = nullptr;
};

template <class> struct MemberOf;
template <class Screen, class Control> struct MemberOf<Control * Screen::*>
{
    using ScreenType = Screen;
    using ControlType = Control;
};

// A row's binder: ui::bind<&Form1::Label3> stores the control built from the row in Form1's
// Label3, so the row is the one place that names the control. A window of another class (a
// test that lays out a table on a bare widget) is left alone.
template <auto member> void bind(QWidget *screen, QWidget *control)
{
    using Member = MemberOf<decltype(member)>;
    if (auto *owner = dynamic_cast<typename Member::ScreenType *>(screen)) {
        owner->*member = dynamic_cast<typename Member::ControlType *>(control);
    }
}

struct WindowSpec
{
    const char *name;
    const char *title;
    int left, top, width, height; // client area in twips, from the screen's top-left corner
    const char *icon; // resource name, or nullptr
};

constexpr int pixels(int twips)
{
    return twips / 15;
}

constexpr float pixelsF(float twips)
{
    return twips / 15.0F;
}

QRect pixelBox(int left, int top, int width, int height);
QColor colour(int bbggrr);
QFont font(const FontSpec &spec);

// Builds a screen's window and controls from its table: an earlier row lies on top of a
// later one, push buttons lie above everything else, and the button with the lowest tab
// index takes the focus when the window is first shown.
void build(QWidget *window, const WindowSpec &spec, std::span<const ControlSpec> controls);

} // namespace ui
