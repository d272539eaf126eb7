#pragma once

#include "ui/controls.h"
#include "ui/line_shape.h"
#include "ui/screen.h"

// The battle screen. It is created hidden by the enchant screen's start-up, and its
// Form_Load is the battle turn: run once then, and again for every "жахнуть еще!". It has
// no fields: the hit lives in Label2's caption and the health in the bars' X2, so each
// turn starts from what the screen shows. Members keep their designed control names.
class Form2 : public ui::SingleScreen<Form2>
{
    Q_OBJECT

public:
    ui::Button *Command1 = nullptr;
    ui::Button *Command3 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::Label *Label6 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::LineShape *Line2 = nullptr;
    ui::LineShape *Line1 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::Label *Label3 = nullptr;
    ui::Picture *Image1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label1 = nullptr;

    void Command1_Click();
    void Command3_Click();
    void Form_Load() override;

protected:
    void Form_Unload() override;
    QString spokenResult(const QObject *sender) const override;
    QString spokenState() const override;

private:
    friend class ui::SingleScreen<Form2>;
    Form2();

    void attack();
    void retreat();
    bool defeated(ui::LineShape *bar, const QString &message);
};
