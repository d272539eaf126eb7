#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QMessageBox;
class QWidget;

namespace ui {

// The three runtime services that tests replace: where numbers come from, how a message
// reaches the player, and how the process stops. Game code reaches them only through
// the functions of runtime.h, never through these classes.

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

class MessageBox
{
public:
    virtual ~MessageBox() = default;
    // Modal: returns once the player has pressed OK.
    virtual void show(const QString &text) = 0;
};

class ProcessEnd
{
public:
    virtual ~ProcessEnd() = default;
    virtual void end(int status) = 0;
};

// Mersenne twister seeded from the high-resolution clock and a reseed counter, both mixed
// through a seed sequence, so reseeds within one clock tick still start independent streams.
class ClockRandom final : public RandomSource
{
public:
    // Ticks of a clock; tests give one that counts from a seed, so that a run replays exactly.
    using Clock = std::function<std::uint64_t()>;
    explicit ClockRandom(Clock clock = highResolutionTicks);
    void reseed() override;
    float next() override;

    static std::uint64_t highResolutionTicks();

private:
    Clock m_clock;
    std::mt19937 m_engine;
    std::uint64_t m_reseeds = 0;
};

class ModalMessageBox final : public MessageBox
{
public:
    explicit ModalMessageBox(QString title);
    void show(const QString &text) override;
    // The box as show() opens it over parent, not yet shown.
    [[nodiscard]] std::unique_ptr<QMessageBox> create(const QString &text, QWidget *parent) const;

private:
    QString m_title;
};

// Stops at once without running static destructors: widgets are still alive at that point,
// and tearing down Qt's globals underneath them is neither needed nor safe.
class QuickExit final : public ProcessEnd
{
public:
    void end(int status) override;
};

} // namespace ui
