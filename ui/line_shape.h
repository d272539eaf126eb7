#pragma once

#include <QWidget>

namespace ui {

// A horizontal line shape drawn as a solid stroke of fixed pixel thickness, centred on its
// Y1, in its palette's text colour. Its ends are kept in twips in single precision, as the
// battle turn computes them, and only X2 ever moves; the widget's own box just follows the
// stroke.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    LineShape(float x1, float y1, float x2, QWidget *parent);

    float X1() const { return m_x1; }
    float X2() const { return m_x2; }
    void setX2(float x2);
    // What is left of the bar in per cent of its length when built, rounded up, so that 0
    // means run out: a screen reader hears a bar as a player sees it, in proportion, and a
    // bar that went below 0 is empty, not long.
    int percent() const;
    bool visible() const { return isVisibleTo(parentWidget()); }

    static constexpr int thickness = 10;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    float m_x1;
    float m_y1;
    float m_x2;
    double m_full;
};

} // namespace ui
