// Draws what a screen's control or the game's message box looks like with a given text, so
// an end-to-end test can tell from a screenshot which text the running game shows. It builds
// the controls from the same layout tables as the game but runs none of the game's code: no
// Form_Load, no handler, no random draw.
//
//   e2e_reference_render OUT_DIR label enchant|battle CONTROL TEXT...
//   e2e_reference_render OUT_DIR message TEXT...
//
// Writes OUT_DIR/0.ppm, OUT_DIR/1.ppm, ... one binary PPM per TEXT, in order: for a label the
// control's box, for a message the box's client area.

#include "battle/battle_layout.h"
#include "enchant/enchant_layout.h"
#include "ui/controls.h"
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && image.convertToFormat(QImage::Format_RGB32).save(&file, "PPM");
}

int labels(const QDir &out, const QString &screen, const QString &name, const QStringList &texts)
{
    QWidget window;
    if (screen == QLatin1String("enchant")) {
        ui::build(&window, enchant::window, enchant::controls);
    } else {
        ui::build(&window, battle::window, battle::controls);
    }
    auto *label = window.findChild<ui::Label *>(name, Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        std::fprintf(stderr, "no label %s on the %s screen\n", qPrintable(name), qPrintable(screen));
        return 2;
    }
    // The control alone on its window: a test reads a label while nothing lies over it.
    for (QWidget *other : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        other->setVisible(other == label);
    }
    window.show();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        label->setCaption(texts[i]);
        // Through the window, so the label's box shows the window's background as on screen.
        const QImage image = window.grab().toImage().copy(label->geometry());
        if (!save(image, out.filePath(QStringLiteral("%1.ppm").arg(i)))) {
            return 1;
        }
    }
    return 0;
}

// Built as the game builds its own box; it is shown, on a platform that puts nothing on a
// screen, because a message box takes its size only when it is shown.
int messages(const QDir &out, const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto box = ui::ModalMessageBox(QString::fromUtf8(enchant::window.title)).create(texts[i], nullptr);
        box->show();
        // The window manager may still report the size the box was first mapped at, resizing
        // it for a moment; a drawing counts once it has the size the box fixed for itself.
        QImage image;
        for (int attempt = 0; attempt < 200 && image.size() != box->minimumSize(); ++attempt) {
            QApplication::processEvents();
            QThread::msleep(10);
            QApplication::processEvents();
            image = box->grab().toImage();
        }
        if (!save(image, out.filePath(QStringLiteral("%1.ppm").arg(i)))) {
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() >= 5 && args[2] == QLatin1String("label")) {
        return labels(QDir(args[1]), args[3], args[4], args.mid(5));
    }
    if (args.size() >= 3 && args[2] == QLatin1String("message")) {
        return messages(QDir(args[1]), args.mid(3));
    }
    std::fputs("usage: e2e_reference_render OUT_DIR label enchant|battle CONTROL TEXT...\n"
               "       e2e_reference_render OUT_DIR message TEXT...\n",
        stderr);
    return 2;
}
