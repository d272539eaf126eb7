#include "ui/services.h"

#include <QMessageBox>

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

ModalMessageBox::ModalMessageBox(QString title)
    : m_title(std::move(title))
{ }

void ModalMessageBox::show(const QString &text)
{
    // No title of its own: the box carries the program's name, as the toolkit does by default.
    QMessageBox box(QMessageBox::NoIcon, m_title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QuickExit::end(int status)
{
    std::quick_exit(status);
}

} // namespace ui
