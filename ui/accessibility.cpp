#include "ui/accessibility.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

// Whether an opaque control above the label covers its whole box.
bool covered(const QWidget *label)
{
    const QWidget *window = label->parentWidget();
    const QObjectList &siblings = window->children();
    // Later children lie above earlier ones.
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        const auto *aboveLabel = qobject_cast<const Label *>(above);
        const bool opaque
            = qobject_cast<const Picture *>(above) != nullptr || (aboveLabel != nullptr && !aboveLabel->transparent());
        if (opaque && above->isVisibleTo(window) && above->geometry().contains(label->geometry())) {
            return true;
        }
    }
    return false;
}

// A control that its window shows only at times (the broken marker, the equipment, a label
// that an opaque one covers) is reported as visible throughout, with no extent while it is
// out of sight. A screen reader's AT-SPI library keeps the "visible" state it first reads,
// and Qt tells only "showing" as it changes: a control first read while hidden would go
// unread for good once shown. Extents are asked anew every time.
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

// A label reads out its caption. An opaque control above it that covers its whole box, as
// the broken marker covers the level line, hides it from a screen reader too.
class AccessibleLabel : public AccessibleControl
{
public:
    explicit AccessibleLabel(Label *label)
        : AccessibleControl(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const Label *>(widget())->caption();
        }
        return AccessibleControl::text(kind);
    }

protected:
    bool inSight() const override { return AccessibleControl::inSight() && !covered(widget()); }
};

// A picture is a graphic from the start. Qt's own label interface would call it one only once
// it holds a pixmap, and a picture is decoded only when first shown (see Picture); Qt makes
// the interfaces of all controls as they are built, screen reader or not, so asking for the
// pixmap there would decode every picture at start.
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
        auto *picture = static_cast<Picture *>(widget());
        picture->load();
        return picture->pixmap().size();
    }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// The window's announcement: a widget that paints nothing, takes no input and has no size, so
// that nothing a player sees or does changes; only its accessible state shows and hides.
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

QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String("ui::Label")) {
        return new AccessibleLabel(static_cast<Label *>(object));
    }
    if (className == QLatin1String("ui::Picture")) {
        return new AccessiblePicture(static_cast<Picture *>(object));
    }
    // A health bar: its name says what is left of it (see LineShape).
    if (className == QLatin1String("ui::LineShape")) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ProgressBar);
    }
    if (auto *announcement = qobject_cast<Announcement *>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

// Qt tells a screen reader of every change, also to controls of a hidden window, and the
// screen reader's AT-SPI library then keeps those controls as not visible. Showing the window
// later reports them as showing but never as visible again, so they would stay unread. A
// hidden window's controls therefore say nothing until it shows; then the screen reader asks.
void tellOnlyFromShownWindows(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (widget != nullptr && !widget->isWindow() && !widget->window()->isVisible()) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellOnlyFromShownWindows);
}

} // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        QAccessible::installUpdateHandler(tellOnlyFromShownWindows);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget *window, const QString &text)
{
    if (text.isEmpty() || !window->isVisible()) {
        return;
    }
    auto *announcement = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (announcement == nullptr) {
        announcement = new Announcement(window);
    }
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

void describe(QWidget *control, const QString &text)
{
    if (control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);
    }
}

} // namespace ui

#include "accessibility.moc"
