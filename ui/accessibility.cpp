#include "ui/accessibility.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ui {

namespace {

// A label reads out its caption. It is reported as not showing where an opaque control
// above it covers its whole box, as the broken marker covers the level line: a sighted
// player cannot see that text either.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            return static_cast<const Label *>(widget())->caption();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (covered()) {
            state.invisible = true;
        }
        return state;
    }

private:
    bool covered() const
    {
        const QWidget *label = widget();
        const QWidget *window = label->parentWidget();
        const QObjectList &siblings = window->children();
        // Later children lie above earlier ones.
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
            const auto *aboveLabel = qobject_cast<const Label *>(above);
            const bool opaque = qobject_cast<const Picture *>(above) != nullptr
                || (aboveLabel != nullptr && !aboveLabel->transparent());
            if (opaque && above->isVisibleTo(window) && above->geometry().contains(label->geometry())) {
                return true;
            }
        }
        return false;
    }
};

// A picture is a graphic from the start. Qt's own label interface would call it one only once
// it holds a pixmap, and a picture is decoded only when first shown (see Picture); Qt makes
// the interfaces of all controls as they are built, screen reader or not, so asking for the
// pixmap there would decode every picture at start.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessiblePicture(Picture *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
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
