#include "enchant/enchant_screen.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Only the game's rules end the process; a hidden or closed window never quits on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::start<Form1>();
    return QApplication::exec();
}
