/*
 * Lays out the enchant screen as one constant table of seventeen rows, which Form1's constructor
 * hands to ui::build along with the window spec. Each row gives a control's name, its kind, and
 * its caption or picture resource. It also gives a box, a font, a colour or noColour, and a tab
 * position or noTab. Through bind, each row names the Form1 member it belongs to, and the picture
 * rows end with a name for speech. The font constants below are shared by the rows.
 */
#include "enchant/enchant_layout.h"

#include "enchant/enchant_screen.h"

namespace enchant {

using ui::bind;
using ui::Face;
using ui::Kind;
using ui::noColour;
using ui::noTab;

namespace {

// The default spec, used by the six pictures and by the Label5 hint line.
constexpr ui::FontSpec plain {};
// Face, size, bold, italic, in that order, as the constant names show; this one is shared by the
// "Заточить" and "сброс" buttons.
constexpr ui::FontSpec comic13Bold { Face::ComicSansMs, 13, true, false };
// Shared by Label6 and the two counters laid into its run of spaces, so all three set their text
// in one size.
constexpr ui::FontSpec comic15Bold { Face::ComicSansMs, 15, true, false };
// Used by the "ЖАХНУТЬ!" button alone.
constexpr ui::FontSpec comic19Bold { Face::ComicSansMs, 19, true, false };
// Used by the title, the level line and its broken marker.
constexpr ui::FontSpec comic19BoldItalic { Face::ComicSansMs, 19, true, true };

} // namespace

// The enchant screen in stacking order: an earlier row lies on top of a later one. The
// counters Label7 and Label8 are laid into the run of spaces of Label6, and the level
// Label3 follows the "+" of Label2; the broken marker Label4 covers the whole level line.
const std::array<ui::ControlSpec, 17> controls { {
    { "Command3", Kind::Button, "ЖАХНУТЬ!", 720, 2640, 3255, 615, comic19Bold, noColour, 6, bind<&Form1::Command3> },
    { "Command2", Kind::Button, "сброс", 2280, 600, 1455, 735, comic13Bold, noColour, 2, bind<&Form1::Command2> },
    { "Command1", Kind::Button, "Заточить", 840, 600, 1455, 735, comic13Bold, noColour, 1, bind<&Form1::Command1> },
    { "Image5", Kind::Picture, ":/assets/enchant_image5.jpg", 6120, 1320, 720, 720, plain, noColour, noTab,
        bind<&Form1::Image5>, "перчатка" },
    { "Image6", Kind::Picture, ":/assets/enchant_image6.jpg", 5040, 2280, 720, 720, plain, noColour, noTab,
        bind<&Form1::Image6>, "сапоги" },
    { "Image4", Kind::Picture, ":/assets/enchant_image4.jpg", 120, 600, 720, 720, plain, noColour, noTab,
        bind<&Form1::Image4>, "лук" },
    { "Image3", Kind::Picture, ":/assets/enchant_image3.jpg", 5040, 120, 720, 720, plain, noColour, noTab,
        bind<&Form1::Image3>, "шлем" },
    { "Image2", Kind::Picture, ":/assets/enchant_image2.jpg", 4680, 840, 1440, 1440, plain, noColour, noTab,
        bind<&Form1::Image2>, "доспех" },
    { "Image1", Kind::Picture, ":/assets/enchant_image1.jpg", 120, 600, 720, 720, plain, noColour, noTab,
        bind<&Form1::Image1>, "меч" },
    { "Label8", Kind::Label, "40", 2880, 2040, 255, 375, comic15Bold, noColour, 10, bind<&Form1::Label8> },
    { "Label7", Kind::Label, "7", 2280, 2040, 255, 375, comic15Bold, noColour, 9, bind<&Form1::Label7> },
    { "Label6", Kind::Label, "лимит пух/точек     /", 120, 2040, 3015, 375, comic15Bold, noColour, 8,
        bind<&Form1::Label6> },
    { "Label5", Kind::Label, "вы можете жахнуть только несломанной пухой!", 480, 3240, 4575, 375, plain, noColour, 7,
        bind<&Form1::Label5> },
    { "Label4", Kind::Label, "СЛОМАНО!=(", 240, 1440, 3855, 615, comic19BoldItalic, 0x000080, 5, bind<&Form1::Label4> },
    { "Label3", Kind::Label, "0", 2520, 1440, 1455, 495, comic19BoldItalic, 0x008000, 4, bind<&Form1::Label3> },
    { "Label2", Kind::Label, "заточено на:  +", 240, 1440, 2655, 495, comic19BoldItalic, 0x008000, 3,
        bind<&Form1::Label2> },
    { "Label1", Kind::Label, "заточи!))))", 120, 120, 1575, 495, comic19BoldItalic, noColour, 0, bind<&Form1::Label1> },
} };

} // namespace enchant
