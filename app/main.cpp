#include "enchant/enchant_screen.h"
#include "ui/preload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Reading the font configuration takes about as long as connecting to the display, so
    // the two run side by side.
    ui::Preload preload;
    QApplication app(argc, argv);
    preload.applicationStarted();
    // Names the menu entry, so desktops group the windows under its name and icon. No display
    // name: Qt would append it to every window title, and the battle window's is just "Form2".
    QGuiApplication::setDesktopFileName(QStringLiteral(ENCHANT_APP_ID));
    // Only the game's rules end the process; a hidden or closed window never quits on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::start<Form1>();
    preload.wait();
    return QApplication::exec();
}
