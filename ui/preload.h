#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace ui {

// Start-up work that the first frame needs but the GUI thread need not do itself, done on a
// thread of its own while the GUI thread connects to the display and builds the screens:
// reading the font configuration (which needs nothing of Qt), then, once the application
// object exists, registering the embedded comic face and listing the font families. Drawing
// text is left to the GUI thread, as Qt's font engines are per thread.
//
// Until wait() returns, nothing may draw or measure text: the comic face may not be
// registered yet.
class Preload
{
public:
    Preload();
    ~Preload();
    Preload(const Preload &) = delete;
    Preload &operator=(const Preload &) = delete;

    // The application object now exists: go on with the work that needs it.
    void applicationStarted();
    // Returns once all of the work is done.
    void wait();

private:
    void run(const std::stop_token &stop);

    std::mutex m_mutex;
    std::condition_variable_any m_applicationStarted;
    bool m_started = false;
    std::jthread m_thread; // last, so that it starts once the members it uses exist
};

} // namespace ui
