// The bound for the game's start-up: the least a Qt Widgets program can do to put a window
// with text and a button on the screen. Its window has the enchant screen's client size, so
// that filling and sending the first frame costs both programs the same.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.resize(461, 245);
    QLabel label(QStringLiteral("надпись"), &window);
    label.setGeometry(8, 8, 200, 33);
    QPushButton button(QStringLiteral("кнопка"), &window);
    button.setGeometry(56, 40, 97, 49);
    window.show();
    return QApplication::exec();
}
