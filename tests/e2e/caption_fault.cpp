// A fault put beneath the unchanged game for the fatal-error end-to-end test, by LD_PRELOAD:
// the toolkit writes "abc" where the game writes a new count into the scroll counter. In play
// the counter only ever holds numbers, so nothing a player does reaches the runtime's error
// path; this makes the next read of the caption as a number fail, as a broken toolkit would.
// The layout's own "40" is written before the label has its name, and passes unchanged.

#include <QLabel>

#include <dlfcn.h>

void QLabel::setText(const QString &text)
{
    using SetText = void (*)(QLabel *, const QString &);
    static const auto real = reinterpret_cast<SetText>(dlvsym(RTLD_NEXT, "_ZN6QLabel7setTextERK7QString", "Qt_6"));
    const bool scrollCounter = objectName() == QLatin1String("Label8");
    real(this, scrollCounter ? QStringLiteral("abc") : text);
}
