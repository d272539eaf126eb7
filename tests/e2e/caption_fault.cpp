// A fault put beneath the unchanged game for the fatal-error end-to-end test, by LD_PRELOAD:
// the toolkit writes "abc" where the game writes a new number into one label, the scroll
// counter (Label8) unless CAPTION_FAULT_LABEL names another. In play those labels only ever
// hold numbers, so nothing a player does reaches the runtime's error path; this makes the next
// read of the caption as a number fail, as a broken toolkit would. A layout's own captions are
// written before the labels have their names, and pass unchanged.

#include <QLabel>

#include <dlfcn.h>

void QLabel::setText(const QString &text)
{
    using SetText = void (*)(QLabel *, const QString &);
    static const auto real = reinterpret_cast<SetText>(dlvsym(RTLD_NEXT, "_ZN6QLabel7setTextERK7QString", "Qt_6"));
    static const QString faulty = qEnvironmentVariable("CAPTION_FAULT_LABEL", QStringLiteral("Label8"));
    real(this, objectName() == faulty ? QStringLiteral("abc") : text);
}
