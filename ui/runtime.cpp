/*
 * Routes the runtime's random numbers, messages and process end through services a test may swap
 * in, falling back to the real ones when none is set; guarded turns a RuntimeError into a titled
 * message and end(1).
 */
#include "ui/runtime.h"

#include "ui/services.h"

namespace ui {

namespace {

RandomSource *g_random = nullptr;
MessageBox *g_box = nullptr;
ProcessEnd *g_end = nullptr;
bool g_ended = false;
QString g_title;

RandomSource &randomSource()
{
    if (g_random == nullptr) {
        // Built on first use only; a null seam leads back here.
        static ClockRandom real;
        g_random = &real;
    }
    return *g_random;
}

} // namespace

void randomize()
{
    randomSource().reseed();
}

float rnd()
{
    return randomSource().next();
}

void msgBox(const QString &text)
{
    if (g_box == nullptr) {
        ModalMessageBox(g_title).show(text);
        return;
    }
    g_box->show(text);
}

void setProgramTitle(const QString &title)
{
    g_title = title;
}

void end(int status)
{
    // Set before ending, so a test's end() that returns still leaves ended() true.
    g_ended = true;
    if (g_end != nullptr) {
        g_end->end(status);
        return;
    }
    QuickExit().end(status);
}

bool ended()
{
    return g_ended;
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        msgBox(QStringLiteral("Ошибка выполнения: %1").arg(QString::fromUtf8(error.what())));
        end(1);
    }
}

void setRandomSource(RandomSource *source)
{
    g_random = source;
}

void setMessageBox(MessageBox *box)
{
    g_box = box;
}

void setProcessEnd(ProcessEnd *end)
{
    g_end = end;
    g_ended = false;
}

} // namespace ui
