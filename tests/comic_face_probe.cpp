// Prints the family that the screens' comic captions are drawn in, under the font
// configuration the environment names (FONTCONFIG_FILE). The program chooses its face once per
// process, so tst_fonts starts this once for each configuration.

#include "ui/layout.h"

#include <QApplication>
#include <QFontInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    for (const bool bold : { false, true }) {
        const QFont font = ui::font({ ui::Face::ComicSansMs, 19, bold, bold });
        std::printf("%s\n", qPrintable(QFontInfo(font).family()));
    }
    return 0;
}
