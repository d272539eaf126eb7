#include "ui/layout.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <map>

namespace ui {

namespace {

QWidget *makeControl(QWidget *window, const ControlSpec &spec)
{
    const QString content = QString::fromUtf8(spec.content);
    QWidget *widget = nullptr;
    switch (spec.kind) {
    case Kind::Button:
        widget = new Button(content, window);
        break;
    case Kind::Label:
    case Kind::TransparentLabel: {
        auto *label = new Label(window, spec.kind == Kind::TransparentLabel);
        label->setCaption(content);
        widget = label;
        break;
    }
    case Kind::Picture:
        widget = new Picture(content, window);
        break;
    case Kind::Line: {
        auto *line = new LineShape(static_cast<float>(spec.left), static_cast<float>(spec.top),
            static_cast<float>(spec.width), colour(spec.colour), window);
        if (spec.spoken != nullptr) {
            line->setSpoken(QString::fromUtf8(spec.spoken));
        }
        return line;
    }
    }
    widget->setGeometry(pixelBox(spec.left, spec.top, spec.width, spec.height));
    if (spec.spoken != nullptr) {
        widget->setAccessibleName(QString::fromUtf8(spec.spoken));
    }
    if (spec.kind != Kind::Picture) {
        widget->setFont(font(spec.font));
    }
    if (spec.colour != noColour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colour(spec.colour));
        widget->setPalette(palette);
    }
    return widget;
}

} // namespace

QRect pixelBox(int left, int top, int width, int height)
{
    return { pixels(left), pixels(top), pixels(width), pixels(height) };
}

QColor colour(int bbggrr)
{
    const auto byte = [bbggrr](int shift) { return (bbggrr >> shift) & 0xFF; };
    return { byte(0), byte(8), byte(16) };
}

QFont font(const FontSpec &spec)
{
    QFont font = QApplication::font();
    if (spec.face == Face::ComicSansMs) {
        font.setFamilies({ comicFamily() });
    }
    // By pixel size, so the designed sizes hold at any DPI setting.
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void build(QWidget *window, const WindowSpec &spec, std::span<const ControlSpec> controls)
{
    installAccessibleControls();
    window->setObjectName(QString::fromUtf8(spec.name));
    window->setWindowTitle(QString::fromUtf8(spec.title));
    if (spec.icon != nullptr) {
        window->setWindowIcon(QIcon(QString::fromUtf8(spec.icon)));
    }
    window->setGeometry(pixelBox(spec.left, spec.top, spec.width, spec.height));

    // Each new control goes to the bottom, so the first row ends on top.
    QList<QWidget *> buttonsBottomUp;
    std::multimap<int, QWidget *> tabOrder;
    for (const ControlSpec &control : controls) {
        QWidget *widget = makeControl(window, control);
        widget->setObjectName(QString::fromUtf8(control.name));
        if (control.bind != nullptr) {
            control.bind(window, widget);
        }
        widget->lower();
        if (control.kind == Kind::Button) {
            buttonsBottomUp.prepend(widget);
            tabOrder.emplace(control.tabIndex, widget);
        }
    }
    for (QWidget *button : buttonsBottomUp) {
        button->raise();
    }
    QWidget *previous = nullptr;
    for (const auto &[tabIndex, button] : tabOrder) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, button);
        }
        previous = button;
    }
    if (!tabOrder.empty()) {
        tabOrder.begin()->second->setFocus();
    }
}

} // namespace ui
