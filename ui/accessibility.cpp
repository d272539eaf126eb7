#include "ui/accessibility.h"

#include "ui/controls.h"
#include "ui/line_shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

bool opaque(const QWidget *control)
{
    const auto *label = qobject_cast<const Label *>(control);
    return qobject_cast<const Picture *>(control) != nullptr || (label != nullptr && !label->transparent());
}

// The sibling labels that lie above (later children lie above earlier ones) or below label,
// and shown while its window is.
QList<const Label *> labelsAround(const Label *label, bool above)
{
    const QWidget *window = label->parentWidget();
    const QObjectList &siblings = window->children();
    const qsizetype own = siblings.indexOf(label);
    QList<const Label *> found;
    for (qsizetype i = above ? own + 1 : 0; i < (above ? siblings.size() : own); ++i) {
        const auto *other = qobject_cast<const Label *>(siblings.at(i));
        if (other != nullptr && other->isVisibleTo(window)) {
            found.append(other);
        }
    }
    return found;
}

// Laid into host from above, as a counter into the run of spaces of its line: inside the
// host's box and on its top line.
bool laidInto(const Label *inner, const Label *host)
{
    return host->geometry().contains(inner->geometry()) && inner->y() == host->y();
}

// Whether an opaque control above the label covers its whole box.
bool covered(const QWidget *label)
{
    const QWidget *window = label->parentWidget();
    const QObjectList &siblings = window->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (opaque(above) && above->isVisibleTo(window) && above->geometry().contains(label->geometry())) {
            return true;
        }
    }
    return false;
}

// The line a label shows: its caption with the labels laid into it read where they stand,
// the letters an opaque one hides left out, and each run of spaces read as one space.
QString shownLine(const Label *label)
{
    QList<const Label *> laid = labelsAround(label, true);
    laid.removeIf([label](const Label *other) { return !laidInto(other, label); });
    if (laid.isEmpty()) {
        return label->caption();
    }
    std::sort(laid.begin(), laid.end(), [](const Label *a, const Label *b) { return a->x() < b->x(); });
    const QString caption = label->caption();
    const QFontMetrics metrics(label->font());
    QString line;
    qsizetype next = 0;
    for (qsizetype i = 0; i <= caption.size(); ++i) {
        const int start = label->x() + metrics.horizontalAdvance(caption.left(i));
        for (; next < laid.size() && (i == caption.size() || laid.at(next)->x() <= start); ++next) {
            line += QLatin1Char(' ') + laid.at(next)->caption() + QLatin1Char(' ');
        }
        if (i == caption.size()) {
            break;
        }
        const int end = label->x() + metrics.horizontalAdvance(caption.left(i + 1));
        const bool hidden = std::any_of(laid.begin(), laid.end(), [start, end](const Label *other) {
            return !other->transparent() && start >= other->x() && end <= other->geometry().right() + 1;
        });
        if (!hidden) {
            line += caption.at(i);
        }
    }
    return line.simplified();
}

// Qt 6.4 tells AT-SPI only "showing" as a control shows, and Orca 43 keeps the "visible" it
// first read: a control that its window shows only at times is "visible" throughout, with no
// extent while it is out of sight. Extents are asked anew every time.
class AccessibleControl : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        return state;
    }

    QRect rect() const override { return inSight() ? QAccessibleWidget::rect() : QRect(); }

protected:
    virtual bool inSight() const { return widget()->isVisible(); }
};

// A label reads as it shows: covered whole by an opaque control above it (the broken marker
// over the level line) it is out of sight, and one laid into another's line is read there.
class AccessibleLabel : public AccessibleControl
{
public:
    explicit AccessibleLabel(Label *label)
        : AccessibleControl(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return shownLine(label());
        }
        return AccessibleControl::text(kind);
    }

protected:
    bool inSight() const override
    {
        const QList<const Label *> below = labelsAround(label(), false);
        return AccessibleControl::inSight() && !covered(widget())
            && std::none_of(below.begin(), below.end(), [this](const Label *host) { return laidInto(label(), host); });
    }

private:
    const Label *label() const { return static_cast<const Label *>(widget()); }
};

// A picture is a graphic from the start. Qt's own label interface would call it one only once
// it holds a pixmap, and a picture is decoded only when first shown (see Picture); Qt makes
// the interfaces of all controls as they are built, screen reader or not, so asking for the
// pixmap there would decode every picture at start. One that takes a double-click offers it
// as its one action.
class AccessiblePicture : public AccessibleControl, public QAccessibleImageInterface
{
public:
    explicit AccessiblePicture(Picture *picture)
        : AccessibleControl(picture, QAccessible::Graphic)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface *>(this);
        }
        return AccessibleControl::interface_cast(type);
    }

    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override
    {
        picture()->load();
        return picture()->pixmap().size();
    }
    QPoint imagePosition() const override { return rect().topLeft(); }

    QStringList actionNames() const override
    {
        return picture()->takesDoubleClicks() && picture()->isVisible() ? QStringList { click() } : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (name == click() && actionNames().contains(name)) {
            picture()->doubleClick();
        }
    }

private:
    // Orca 43's left click in flat review asks for an action of this name first.
    static QString click() { return QStringLiteral("click"); }
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

// A button tells what its description says and its window's state, as they are when asked.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(Button *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return button()->text();
        }
        if (kind == QAccessible::Description) {
            QStringList told { widget()->accessibleDescription(),
                widget()->window()->property("spokenState").toString() };
            told.removeAll(QString());
            return told.join(QStringLiteral(", "));
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    Button *button() const { return static_cast<Button *>(widget()); }
};

// A health bar: its name says what it is, its value what is left of it in per cent.
class AccessibleBar : public AccessibleControl, public QAccessibleValueInterface
{
public:
    explicit AccessibleBar(LineShape *bar)
        : AccessibleControl(bar, QAccessible::ProgressBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return AccessibleControl::interface_cast(type);
    }

    QVariant currentValue() const override { return static_cast<const LineShape *>(widget())->percent(); }
    void setCurrentValue(const QVariant & /*value*/) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4 has no announcement event (6.8 has); Orca 43 speaks a notification as it shows. So
// each window keeps one, a widget that paints nothing, takes no input and has no size, which
// is hidden, given the text and shown again.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};
#endif

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (className == QLatin1String("ui::Screen")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("ui::Label")) {
        return new AccessibleLabel(static_cast<Label *>(object));
    }
    if (className == QLatin1String("ui::Picture")) {
        return new AccessiblePicture(static_cast<Picture *>(object));
    }
    if (className == QLatin1String("ui::Button")) {
        return new AccessibleButton(static_cast<Button *>(object));
    }
    if (className == QLatin1String("ui::LineShape")) {
        return new AccessibleBar(static_cast<LineShape *>(object));
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto *announcement = qobject_cast<Announcement *>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
#endif
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget *window, const QString &text)
{
    if (text.isEmpty() || !window->isVisible()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    auto *announcement = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (announcement == nullptr) {
        announcement = new Announcement(window);
    }
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
#endif
}

} // namespace ui

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "accessibility.moc"
#endif
