#pragma once

#include "ui/controls.h"
#include "ui/screen.h"

// The enchant screen, the startup window, and owner of the game state.
//
// Members keep the short names the screen was designed with (zat, sh1, Label8,
// Command1_Click, ...): the battle screen and Модуль1 read and write them directly, and the
// names are how the rules talk about them. Counts that the player sees (scrolls in Label8,
// weapons in Label7) and the broken flag (Label4 shown, Command1 disabled) live only in
// the controls; there is no second copy to drift out of step.
class Form1 : public ui::SingleScreen<Form1>
{
    Q_OBJECT

public:
    qint16 zat = 0; // enchant level of the weapon in hand
    qint16 sh1 = 0; // success chance in per cent at levels 3 to 14
    qint16 sh2 = 0; // success chance in per cent from level 15 on
    qint16 att = 0; // twips taken off the boss bar every battle turn
    qint16 def = 0; // twips given back to the player bar every battle turn

    ui::Button *Command3 = nullptr;
    ui::Button *Command2 = nullptr;
    ui::Button *Command1 = nullptr;
    ui::Picture *Image5 = nullptr;
    ui::Picture *Image6 = nullptr;
    ui::Picture *Image4 = nullptr;
    ui::Picture *Image3 = nullptr;
    ui::Picture *Image2 = nullptr;
    ui::Picture *Image1 = nullptr;
    ui::Label *Label8 = nullptr;
    ui::Label *Label7 = nullptr;
    ui::Label *Label6 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::Label *Label4 = nullptr;
    ui::Label *Label3 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::Label *Label1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image1_DblClick();
    void Label3_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    QString spokenResult(const QObject *sender) const override;
    QString spokenState() const override;

private:
    friend class ui::SingleScreen<Form1>;
    Form1();
};
