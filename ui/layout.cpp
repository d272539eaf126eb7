#include "ui/layout.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/line_shape.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>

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

// What WCAG 2 asks of text in this font against what lies beneath it: 3:1 for large text
// (14 pt bold, or 18 pt), 4.5:1 for any other.
double contrastFor(const QFont &font)
{
    constexpr double pointsPerPixel = 0.75;
    const double points = font.pixelSize() > 0 ? font.pixelSize() * pointsPerPixel : font.pointSizeF();
    constexpr double largeBold = 14;
    constexpr double large = 18;
    return points >= large || (font.bold() && points >= largeBold) ? 3.0 : 4.5;
}

struct Contrast
{
    QColor with;
    double ratio;
};

// The colour a designed colour is drawn in. It must have its contrast with each colour of
// `must` (the window behind a coloured caption, the captions laid on a bar) and should have
// `should` (a bar against the window, 3:1, what WCAG 2 asks of graphics). Where the designed
// colour has all of them it is drawn as designed. Else its hue and saturation are kept at
// another lightness, chosen in this order: the musts met, or as nearly as can be; a lightness
// at which the hue is still seen (no near-black or near-white stand-in), or as near to one as
// the musts allow; the should met, or as nearly as the two before allow; nearest the
// designed lightness. Contrast with a colour is not monotonic in lightness (a mid grey lies
// between the two ends), so every lightness is weighed, on a grid finer than 8-bit colour.
QColor readable(const QColor &designed, std::span<const Contrast> must, const std::optional<Contrast> &should)
{
    const auto shortfall = [](const QColor &colour, const Contrast &wanted) {
        return std::max(0.0, wanted.ratio - contrast(colour, wanted.with));
    };
    const auto mustShortfall = [&](const QColor &colour) {
        double sum = 0;
        for (const Contrast &wanted : must) {
            sum += shortfall(colour, wanted);
        }
        return sum;
    };
    const auto shouldShortfall
        = [&](const QColor &colour) { return should.has_value() ? shortfall(colour, *should) : 0.0; };
    if (mustShortfall(designed) == 0 && shouldShortfall(designed) == 0) {
        return designed;
    }
    constexpr double darkest = 0.25;
    constexpr double lightest = 0.8;
    const double designedLightness = designed.lightnessF();
    using Score = std::array<double, 4>;
    const auto score = [&](const QColor &colour, double lightness) {
        const double unseen = std::max({ 0.0, darkest - lightness, lightness - lightest });
        return Score { mustShortfall(colour), unseen, shouldShortfall(colour),
            std::abs(lightness - designedLightness) };
    };
    QColor best = designed;
    Score bestScore = score(designed, designedLightness);
    constexpr int steps = 1024;
    for (int i = 0; i <= steps; ++i) {
        const double lightness = static_cast<double>(i) / steps;
        const QColor hsl
            = QColor::fromHslF(designed.hslHueF(), designed.hslSaturationF(), static_cast<float>(lightness));
        const QColor candidate(hsl.red(), hsl.green(), hsl.blue());
        if (const Score candidateScore = score(candidate, lightness); candidateScore < bestScore) {
            best = candidate;
            bestScore = candidateScore;
        }
    }
    return best;
}

// Keeps a control's designed colour readable, now and after every change of the palette (a
// desktop switching its colour scheme while the game runs): a caption's against the window,
// a bar's against the captions laid on it, and a bar distinct from the window where that
// allows.
class ReadableColour : public QObject
{
public:
    ReadableColour(QWidget *control, QColor designed, const QList<QWidget *> &captionsOnTop)
        : QObject(control)
        , m_control(control)
        , m_designed(designed)
    {
        control->installEventFilter(this);
        // A caption's colour may change after the bar's in one palette change.
        for (QWidget *caption : captionsOnTop) {
            m_captions.append(caption);
            caption->installEventFilter(this);
        }
        apply();
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            apply();
        }
        return false;
    }

private:
    void apply() const
    {
        QPalette palette = m_control->palette();
        const QColor window = palette.color(QPalette::Window);
        QList<Contrast> must;
        std::optional<Contrast> should;
        if (m_captions.isEmpty()) {
            must.append({ window, contrastFor(m_control->font()) });
        } else {
            constexpr double graphics = 3.0;
            should = Contrast { window, graphics };
            for (const QWidget *caption : m_captions) {
                if (caption != nullptr) {
                    must.append({ caption->palette().color(QPalette::WindowText), contrastFor(caption->font()) });
                }
            }
        }
        const QColor drawn = readable(m_designed, must, should);
        if (palette.color(QPalette::WindowText) != drawn
            || !palette.isBrushSet(QPalette::Active, QPalette::WindowText)) {
            palette.setColor(QPalette::WindowText, drawn);
            m_control->setPalette(palette);
        }
    }

    QWidget *m_control;
    QColor m_designed;
    QList<QPointer<QWidget>> m_captions;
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
    QList<QWidget *> transparentLabels; // those built so far lie above the next row
    for (const ControlSpec &control : controls) {
        QWidget *widget = makeControl(window, control);
        if (control.colour != noColour) {
            QList<QWidget *> captionsOnTop;
            if (control.kind == Kind::Line) {
                std::copy_if(transparentLabels.cbegin(), transparentLabels.cend(), std::back_inserter(captionsOnTop),
                    [widget](const QWidget *label) { return label->geometry().intersects(widget->geometry()); });
            }
            new ReadableColour(widget, colour(control.colour), captionsOnTop);
        }
        if (control.kind == Kind::TransparentLabel) {
            transparentLabels.append(widget);
        }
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
