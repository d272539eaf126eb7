#include "battle/battle_screen.h"

#include "battle/battle_layout.h"
#include "enchant/enchant_screen.h"
#include "ui/conversions.h"
#include "ui/runtime.h"

#include <cmath>

Form2::Form2()
{
    ui::build(this, battle::window, battle::controls);
    setPicture(QString::fromUtf8(battle::windowPicture));

    ui::handle(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    ui::handle(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
}

// "X": the process ends at once, with no message.
void Form2::Command1_Click()
{
    ui::end();
}

// "жахнуть еще!": one more battle turn.
void Form2::Command3_Click()
{
    Form_Load();
}

// One battle turn. The weapon strikes if it may, the boss bar loses the hit as the hit
// label shows it, the boss strikes back, and an emptied bar ends the battle, boss first.
void Form2::Form_Load()
{
    const Form1 &form1 = Form1::instance();
    // All three are read before deciding.
    const bool e = form1.Command1->isEnabled();
    const bool s = ui::number(form1.Label8->caption()) == 0;
    const bool w = ui::number(form1.Label7->caption()) == 0;
    if (e || s || w) {
        attack();
    } else {
        retreat();
    }

    // The hit is read back from its label: what the player sees is what the boss loses.
    const double h = std::floor(ui::checked(ui::number(Label2->caption()) / 100));
    Line1->setX2(ui::narrow(ui::checked(ui::checked(static_cast<double>(Line1->X2()) - h) - form1.att)));

    const float c = std::floor(ui::narrow(static_cast<double>(ui::rnd()) * 650));
    Line2->setX2(ui::narrow(static_cast<double>(Line2->X2() - c) + static_cast<float>(form1.def)));

    if (defeated(Line1, QStringLiteral("you win!"))) {
        return;
    }
    defeated(Line2, QStringLiteral("Gravnok win!"));
}

void Form2::Form_Unload()
{
    ui::end();
}

void Form2::attack()
{
    ui::randomize();
    const float k = std::floor(ui::narrow(static_cast<double>(ui::rnd()) * 10));
    const double hit = std::floor((static_cast<double>(Form1::instance().zat) + 1) * 999 * k);
    Label2->setCaption(ui::text(hit));
}

// A turn that may not strike sends the player back to the enchant screen; the boss still
// takes the hit the label shows, and still strikes back.
void Form2::retreat()
{
    Form1::instance().show();
    hide();
}

// A length of exactly 0 survives; below it the bar goes, the message is shown, and the
// screen is unloaded, which ends the process.
bool Form2::defeated(ui::LineShape *bar, const QString &message)
{
    if (!(bar->X2() - bar->X1() < 0)) {
        return false;
    }
    bar->hide();
    ui::speakPendingResult();
    ui::msgBox(message);
    hide();
    unload();
    return true;
}

// Each turn: the hit and what is left of both bars, heard before a closing message box.
QString Form2::spokenResult(const QObject *sender) const
{
    if (sender != Command3) {
        return {};
    }
    return QString::fromUtf8(battle::spoken::turn).arg(Label2->caption()).arg(Line1->percent()).arg(Line2->percent());
}

QString Form2::spokenState() const
{
    return QString::fromUtf8(battle::spoken::state)
        .arg(ui::text(Form1::instance().zat), Label2->caption())
        .arg(Line1->percent())
        .arg(Line2->percent());
}
