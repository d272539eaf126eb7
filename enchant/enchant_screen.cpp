#include "enchant/enchant_screen.h"

#include "battle/battle_screen.h"
#include "enchant/enchant_layout.h"
#include "enchant/module1.h"
#include "ui/conversions.h"
#include "ui/runtime.h"

Form1::Form1()
{
    ui::build(this, enchant::window, enchant::controls);

    ui::handle(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    ui::handle(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    ui::handle(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    ui::handle(Image1, &ui::Picture::doubleClicked, this, &Form1::Image1_DblClick);
    ui::handle(Label3, &ui::Label::clicked, this, &Form1::Label3_Click);
}

// "Заточить": one enchant attempt, spending one scroll. Levels 0 to 2 rise for free; from
// level 3 on Модуль1 rolls against sh1, from level 15 on against sh2.
void Form1::Command1_Click()
{
    Label3->setCaption(QStringLiteral("--"));
    if (zat >= 0 && zat <= 2) {
        zat = ui::whole16(zat + 1);
    } else if (zat > 2 && zat < 15) {
        Модуль1::TryEnchantSh1();
    } else if (zat > 14) {
        Модуль1::TryEnchantSh2();
    }
    Label3->setCaption(ui::text(zat));
    Form2::instance().Label4->setCaption(ui::text(zat));
    ui::randomize();
    Label8->setCaption(ui::text(ui::number(Label8->caption()) - 1));
    if (ui::number(Label8->caption()) == 0) {
        Command3_Click();
    }
}

// "сброс": a fresh weapon at level 0, whole or broken before. The scrolls and the chances
// stay as they are; the reset that takes the last weapon starts the fight.
void Form1::Command2_Click()
{
    zat = 0;
    Form2::instance().Label4->setCaption(QStringLiteral("0"));
    Label4->hide();
    Label3->setCaption(QStringLiteral("0"));
    Command1->setEnabled(true);
    Label7->setCaption(ui::text(ui::number(Label7->caption()) - 1));
    if (ui::number(Label7->caption()) == 0) {
        Command3_Click();
    }
}

// "ЖАХНУТЬ!", and the way into the battle from the last scroll or the last weapon: a whole
// weapon may always fight, a broken one only when no scroll is left.
void Form1::Command3_Click()
{
    const bool broken = Label4->visible();
    const double scrolls = ui::number(Label8->caption());
    if (scrolls == 0 || !broken) {
        hide();
        Form2::instance().show();
    }
}

// The equipment bonus, for a weapon shown at exactly level 3. It tests the caption, not
// zat, so a weapon broken at 3 still earns it; Image1 hides, so it comes only once.
void Form1::Image1_DblClick()
{
    if (ui::number(Label3->caption()) == 3) {
        Image4->show();
        Image5->show();
        Image3->show();
        Image2->show();
        Image6->show();
        def = 100;
        att = 100;
        sh1 = 99;
        sh2 = 77;
        Image1->hide();
        Form2::instance().Label7->show();
    }
}

void Form1::Label3_Click()
{
    Label3->setCaption(ui::text(zat));
}

// The start-up defaults. The last statement is the first touch of the battle screen, which
// creates it hidden and runs its first battle turn against the state set just above.
void Form1::Form_Load()
{
    Label4->hide();
    ui::randomize();
    Image4->hide();
    Image5->hide();
    Image3->hide();
    Image2->hide();
    Image6->hide();
    sh1 = 70;
    sh2 = 35;
    att = 0;
    def = 0;
    Form2::instance().Label7->hide();
}

void Form1::Form_Unload()
{
    ui::end();
}

// After an attempt, the level and the scrolls left, or the break; after a reset, the weapons
// left; a refused fight; the bonus. A fight that the last scroll or the last weapon started
// is told as such; one started by "ЖАХНУТЬ!" by the battle screen's title and focus.
QString Form1::spokenResult(const QObject *sender) const
{
    using namespace enchant::spoken;
    const bool fighting = isHidden();
    if (sender == Command1) {
        if (fighting) {
            return QString::fromUtf8(noScrolls);
        }
        return Label4->visible() ? spokenState() : QString::fromUtf8(attempt).arg(Label3->caption(), Label8->caption());
    }
    if (sender == Command2) {
        return fighting ? QString::fromUtf8(noWeapons) : QString::fromUtf8(reset).arg(Label7->caption());
    }
    if (sender == Command3 && !fighting) {
        return QString::fromUtf8(refused);
    }
    if (sender == Image1 && Image1->isHidden()) {
        return QString::fromUtf8(bonus);
    }
    return {};
}

QString Form1::spokenState() const
{
    using namespace enchant::spoken;
    return QString::fromUtf8(Label4->visible() ? broken : state)
        .arg(Label3->caption(), Label8->caption(), Label7->caption());
}
