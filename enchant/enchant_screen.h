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
class Form1 : public ui::Screen
{
    Q_OBJECT

public:
    static Form1 &instance();

    qint16 zat = 0; // enchant level of the weapon in hand
    qint16 sh1 = 0; // success chance in per cent at levels 3 to 14
    qint16 sh2 = 0; // success chance in per cent from level 15 on
    qint16 att = 0; // twips taken off the boss bar every battle turn
    qint16 def = 0; // twips given back to the player bar every battle turn

    ui::Button *Command3;
    ui::Button *Command2;
    ui::Button *Command1;
    ui::Picture *Image5;
    ui::Picture *Image6;
    ui::Picture *Image4;
    ui::Picture *Image3;
    ui::Picture *Image2;
    ui::Picture *Image1;
    ui::Label *Label8;
    ui::Label *Label7;
    ui::Label *Label6;
    ui::Label *Label5;
    ui::Label *Label4;
    ui::Label *Label3;
    ui::Label *Label2;
    ui::Label *Label1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image1_DblClick();
    void Label3_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    friend class ui::Screen;
    Form1();
};
