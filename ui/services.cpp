#include "ui/services.h"

#include "ui/screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace ui {

ClockRandom::ClockRandom(Clock clock)
    : m_clock(std::move(clock))
{
    reseed();
}

std::uint64_t ClockRandom::highResolutionTicks()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void ClockRandom::reseed()
{
    const std::uint64_t ticks = m_clock();
    ++m_reseeds;
    std::seed_seq seq { static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32U),
        static_cast<std::uint32_t>(m_reseeds), static_cast<std::uint32_t>(m_reseeds >> 32U) };
    m_engine.seed(seq);
}

float ClockRandom::next()
{
    // The top 24 bits fill a float's mantissa exactly: a 2^-24 grid on [0, 1), never 1.
    constexpr float step = 1.0F / 16777216.0F;
    return static_cast<float>(m_engine() >> 8U) * step;
}

namespace {

// Window managers cut a title that does not fit between the title bar's icon and buttons, and
// the box is only as wide as its text and button. A spacer as wide as the title in a bold face
// of the application's size, with room for an icon and three buttons, keeps it whole.
// On Wayland, where Qt draws the title bar itself unless the compositor does, Qt 6.4 centres
// the title over the whole width, in the application's face at 14 pixels, and cuts it where its
// three buttons begin, 76 pixels from the right edge: the same room is kept on the left.
void reserveTitleWidth(QMessageBox &box)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    constexpr int titleBarElements = 6;
    int width = metrics.horizontalAdvance(box.windowTitle()) + titleBarElements * metrics.height();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QFont drawnByQt = QApplication::font();
        constexpr int qtTitlePixels = 14;
        drawnByQt.setPixelSize(qtTitlePixels);
        constexpr int qtButtons = 76;
        width = std::max(width, QFontMetrics(drawnByQt).horizontalAdvance(box.windowTitle()) + 2 * qtButtons);
    }
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid != nullptr) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
            grid->columnCount());
    }
}

// Opens centred over the screen it belongs to. The toolkit centres a dialog before the box
// has taken its size, which happens as it is shown, so the box centres itself once more then,
// still before it is mapped.
class CentredMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (const QWidget *screen = parentWidget(); screen != nullptr) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->window()->geometry()));
        }
    }
};

} // namespace

ModalMessageBox::ModalMessageBox(QString title)
    : m_title(std::move(title))
{ }

std::unique_ptr<QMessageBox> ModalMessageBox::create(const QString &text, QWidget *parent) const
{
    // No title of its own: the box carries the program's name, as the toolkit does by default.
    std::unique_ptr<QMessageBox> box
        = std::make_unique<CentredMessageBox>(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    reserveTitleWidth(*box);
    return box;
}

void ModalMessageBox::show(const QString &text)
{
    // As the shown screen's dialog it opens centred over that screen. The screen may go while
    // the box waits, taking its child along, so the box is held by a guarded pointer.
    QPointer<QMessageBox> box = create(text, Screen::shown()).release();
    box->exec();
    delete box.data();
}

void QuickExit::end(int status)
{
    std::quick_exit(status);
}

} // namespace ui
