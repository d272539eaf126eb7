#include "battle/battle_layout.h"

#include "battle/battle_screen.h"

namespace battle {

using ui::bind;
using ui::Face;
using ui::Kind;
using ui::noColour;
using ui::noTab;

namespace {

constexpr ui::FontSpec plain {};
constexpr ui::FontSpec comic11Bold { Face::ComicSansMs, 11, true, false };
constexpr ui::FontSpec comic13Bold { Face::ComicSansMs, 13, true, false };
constexpr ui::FontSpec comic19Bold { Face::ComicSansMs, 19, true, false };
constexpr int red = 0x0000FF;

} // namespace

// The battle screen in stacking order: an earlier row lies on top of a later one. The bar
// captions are transparent so each bar shows around its letters; the hit Label2 is laid
// into the run of spaces of Label1. A line row gives X1, Y1, X2, Y2 in place of a box.
const std::array<ui::ControlSpec, 12> controls { {
    { "Command1", Kind::Button, "X", 5160, 240, 375, 375, plain, noColour, 7, bind<&Form2::Command1>, "конец игры" },
    { "Command3", Kind::Button, "жахнуть еще!", 240, 6960, 5295, 615, comic19Bold, noColour, 0,
        bind<&Form2::Command3> },
    { "Label7", Kind::Label, "Ваша экипировка Скарлион боу и Скарлион лайт сет. Повышены атака, зашита и реген ХП", 120,
        7680, 5415, 615, comic13Bold, noColour, 8, bind<&Form2::Label7> },
    { "Label6", Kind::TransparentLabel, "хп гравнока", 2040, 120, 2295, 255, plain, noColour, 6, bind<&Form2::Label6> },
    { "Label5", Kind::TransparentLabel, "ваше хп", 2160, 5520, 2295, 255, plain, noColour, 5, bind<&Form2::Label5> },
    { "Line2", Kind::Line, "", 480, 5640, 4800, 5640, plain, red, noTab, bind<&Form2::Line2>, "ваше хп" },
    { "Line1", Kind::Line, "", 480, 240, 4800, 240, plain, red, noTab, bind<&Form2::Line1>, "хп гравнока" },
    { "Label4", Kind::Label, "заточено на   :   ", 2280, 5880, 1695, 375, comic13Bold, noColour, 4,
        bind<&Form2::Label4> },
    { "Label3", Kind::Label, "заточено на   :   +", 240, 5880, 1935, 375, comic13Bold, noColour, 3,
        bind<&Form2::Label3> },
    { "Image1", Kind::Picture, ":/assets/battle_image1.jpg", 600, 600, 4200, 4800, plain, noColour, noTab,
        bind<&Form2::Image1>, "дракон" },
    { "Label2", Kind::Label, "000000000", 3840, 6480, 975, 375, comic11Bold, noColour, 2, bind<&Form2::Label2> },
    { "Label1", Kind::Label, "вы жахнули гравнока и снесли ему              хп!", 240, 6480, 5055, 375, comic13Bold,
        noColour, 1, bind<&Form2::Label1> },
} };

} // namespace battle
