#pragma once

#include "ui/controls.h"
#include "ui/line_shape.h"
#include "ui/screen.h"

// The battle screen. It is created hidden by the enchant screen's start-up, and its
// Form_Load is the battle turn: run once then, and again for every "жахнуть еще!". It has
// no fields: the hit lives in Label2's caption and the health in the bars' X2, so each
// turn starts from what the screen shows. Members keep their designed control names.
class Form2 : public ui::Screen
{
    Q_OBJECT

public:
    static Form2 &instance();

    ui::Button *Command1;
    ui::Button *Command3;
    ui::Label *Label7;
    ui::Label *Label6;
    ui::Label *Label5;
    ui::LineShape *Line2;
    ui::LineShape *Line1;
    ui::Label *Label4;
    ui::Label *Label3;
    ui::Picture *Image1;
    ui::Label *Label2;
    ui::Label *Label1;

    void Command1_Click();
    void Command3_Click();
    void Form_Load() override;

protected:
    void Form_Unload(bool &cancel) override;

private:
    friend class ui::Screen;
    Form2();

    void attack();
    void retreat();
    bool defeated(ui::LineShape *bar, const QString &message);
};
