#include "ui/preload.h"

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace ui {

Preload::Preload()
    : m_thread([this](const std::stop_token &stop) { run(stop); })
{
    deferEmbeddedComicRegistration();
}

Preload::~Preload() = default;

void Preload::applicationStarted()
{
    {
        const std::lock_guard lock(m_mutex);
        m_started = true;
    }
    m_applicationStarted.notify_all();
}

void Preload::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void Preload::run(const std::stop_token &stop)
{
    // Parsing the configuration files is most of fontconfig's start, and would otherwise
    // happen on the GUI thread at the first font lookup.
    FcInit();
    designedComicInstalled();

    std::unique_lock lock(m_mutex);
    if (!m_applicationStarted.wait(lock, stop, [this] { return m_started; })) {
        return;
    }
    lock.unlock();
    // Registered before the families are listed, so they are listed once, with it.
    registerEmbeddedComic();
    QFontDatabase::families();
}

} // namespace ui
