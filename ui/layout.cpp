#include "ui/layout.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <map>

namespace ui {

namespace {

// WCAG 2: relative luminance of an sRGB colour, and the contrast ratio of two, 1 to 21.
double luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The captions are large bold text and the bars graphics, for which WCAG 2 asks 3:1 against
// what lies behind. A designed colour that reaches it is drawn as designed; one that does not
// (on a dark palette) keeps its hue and saturation and is lightened, or darkened on a light
// one, by as little as reaches 4.5:1, the contrast asked of normal text.
QColor readable(const QColor &designed, const QColor &background)
{
    constexpr double enough = 3.0;
    constexpr double wanted = 4.5;
    if (contrast(designed, background) >= enough) {
        return designed;
    }
    const bool lighter = contrast(Qt::white, background) > contrast(Qt::black, background);
    const auto at = [&designed](double lightness) {
        const QColor c = QColor::fromHslF(designed.hslHueF(), designed.hslSaturationF(), static_cast<float>(lightness));
        return QColor(c.red(), c.green(), c.blue());
    };
    // Contrast grows monotonically from the designed lightness towards white (or black).
    double near = designed.lightnessF();
    double far = lighter ? 1.0 : 0.0;
    constexpr int steps = 24;
    for (int i = 0; i < steps; ++i) {
        const double middle = (near + far) / 2;
        (contrast(at(middle), background) >= wanted ? far : near) = middle;
    }
    return at(far);
}

// Keeps a control's designed colour readable on its window colour, now and after every
// change of the palette (a desktop switching to a dark scheme while the game runs).
class ReadableColour : public QObject
{
public:
    ReadableColour(QWidget *control, QColor designed)
        : QObject(control)
        , m_designed(designed)
    {
        apply(control);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            apply(static_cast<QWidget *>(watched));
        }
        return false;
    }

private:
    void apply(QWidget *control) const
    {
        QPalette palette = control->palette();
        const QColor drawn = readable(m_designed, palette.color(QPalette::Window));
        if (palette.color(QPalette::WindowText) != drawn
            || !palette.isBrushSet(QPalette::Active, QPalette::WindowText)) {
            palette.setColor(QPalette::WindowText, drawn);
            control->setPalette(palette);
        }
    }

    QColor m_designed;
};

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
        auto *line = new LineShape(
            static_cast<float>(spec.left), static_cast<float>(spec.top), static_cast<float>(spec.width), window);
        line->setAccessibleName(QString::fromUtf8(spec.spoken));
        new ReadableColour(line, colour(spec.colour));
        return line;
    }
    }
    widget->setGeometry(pixelBox(spec.left, spec.top, spec.width, spec.height));
    if (spec.spoken != nullptr && spec.kind == Kind::Button) {
        widget->setAccessibleDescription(QString::fromUtf8(spec.spoken));
    } else if (spec.spoken != nullptr) {
        widget->setAccessibleName(QString::fromUtf8(spec.spoken));
    }
    if (spec.kind != Kind::Picture) {
        widget->setFont(font(spec.font));
    }
    if (spec.colour != noColour) {
        new ReadableColour(widget, colour(spec.colour));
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
