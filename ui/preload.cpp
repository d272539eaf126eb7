#include "ui/preload.h"

#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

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
    // The first question put to fontconfig reads its configuration files, most of its start,
    // which would otherwise happen on the GUI thread at the first font lookup.
    designedComicInstalled();

    std::unique_lock lock(m_mutex);
    if (!m_applicationStarted.wait(lock, stop, [this] { return m_started; })) {
        return;
    }
    lock.unlock();
    registerEmbeddedComic();
    QFontDatabase::families();
}

} // namespace ui
