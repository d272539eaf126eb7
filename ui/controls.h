#pragma once

#include <QLabel>
#include <QPushButton>

namespace ui {

// The screens' controls. Each keeps its caption, visibility and enabled state in the
// widget itself: the game has no other copy of them.

// A label paints its box the way the screens were designed: an opaque one first fills the
// whole box with the window colour, hiding what lies beneath; then the caption is drawn
// from the top-left corner, wrapped at spaces and clipped at the box. Runs of spaces are
// kept, since other labels are laid into them.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(QWidget *parent, bool transparent);

    QString caption() const { return text(); }
    void setCaption(const QString &caption);
    // The label's own visibility, whether or not its window is shown.
    bool visible() const { return isVisibleTo(parentWidget()); }
    bool transparent() const { return m_transparent; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second press of a double-click is not a click.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_transparent;
    bool m_pressed = false;
};

class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &caption, QWidget *parent);
};

// A picture at its natural size, never scaled, taking a double-click with the left button.
// On a display scaled by a whole factor each picture pixel becomes a square of device pixels,
// as crisp as at 1, where Qt would smooth it. Screen readers name it by what it shows.
// It is decoded when first shown or painted, or when a screen reader asks its size, not when
// built: six of the seven are out of sight at start, and decoding them delayed the first frame.
class Picture : public QLabel
{
    Q_OBJECT

public:
    Picture(QString resource, QWidget *parent);

    // Decodes the picture if that has not happened yet; until then pixmap() is empty.
    void load();
    // Whether a handler takes its double-click; doubleClick() does what a double-click with
    // the left button does, for assistive technology, and nothing while it is hidden.
    bool takesDoubleClicks() const;
    void doubleClick();

signals:
    void doubleClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_resource;
    bool m_loaded = false;
};

} // namespace ui
