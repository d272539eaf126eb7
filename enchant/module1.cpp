#include "enchant/module1.h"

#include "enchant/enchant_screen.h"
#include "ui/conversions.h"
#include "ui/runtime.h"

namespace {

void roll(qint16 Form1::*chance)
{
    Form1 &form = Form1::instance();
    const float r = ui::narrow(static_cast<double>(ui::rnd()) * 100);
    // A roll equal to the chance fails: chance c succeeds with probability c per cent.
    if (r < static_cast<float>(form.*chance)) {
        form.zat = ui::whole16(form.zat + 1);
        form.Label3->setCaption(ui::text(form.zat));
    } else {
        // A broken weapon keeps its level; only a reset brings the button back.
        form.Label4->show();
        form.Command1->setEnabled(false);
    }
}

} // namespace

namespace Модуль1 {

void TryEnchantSh1()
{
    roll(&Form1::sh1);
}

void TryEnchantSh2()
{
    roll(&Form1::sh2);
}

} // namespace Модуль1
