// Times one start of a program from outside it, on an X server of its own with no window
// manager: the program is neither changed nor told it is watched.
//
//   bench-watch IDLE_SECONDS PROGRAM [ARGUMENTS...]
//
// It prints one line of key=value pairs:
//   map_ms    from just before exec to the MapNotify of the program's first top-level window;
//   frame_ms  from just before exec to the first drawing that lands inside that window;
//   rss_kb    the program's peak resident set (VmHWM) after start-up and the idle period;
//   idle_ticks, idle_us  the CPU time all its threads used while idle for IDLE_SECONDS,
//             in clock ticks (utime + stime) and in microseconds (schedstat, per thread);
//   closed    1 if the program ended by itself after a window-manager close, 0 if killed.
//
// How the frame is seen: a DAMAGE object on the root window, at the raw-rectangles level,
// reports every drawing into the root or any window beneath it (the server is not
// compositing, so every window draws into the root's screen). Qt creates its windows with no
// background, so mapping one draws nothing; the first damage inside the mapped window is
// therefore the program's own first frame being put. With no window manager there is no
// frame window or decoration to draw first. Times are taken as events are read, so they
// include the server's and this client's latency, the same for every program watched.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto startDeadline = 30s;
constexpr auto closeDeadline = 10s;
// Qt finishes what it deferred at start (the first frame's follow-ups, the cursor, the
// clipboard owner window) within this; only then does the idle period begin.
constexpr auto settle = 1s;

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench-watch: %s\n", why.c_str());
    std::exit(2);
}

struct Box
{
    int x = 0, y = 0, width = 0, height = 0;

    bool meets(int ox, int oy, int owidth, int oheight) const
    {
        return ox < x + width && x < ox + owidth && oy < y + height && y < oy + oheight;
    }
};

struct Cpu
{
    long ticks = 0;
    long long nanoseconds = 0;
};

// utime + stime of the whole process from /proc/PID/stat; run time of every thread from
// /proc/PID/task/*/schedstat, which counts in nanoseconds rather than 10 ms ticks.
Cpu cpuOf(pid_t pid)
{
    Cpu cpu;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which may hold spaces, start at the closing parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        fail("cannot read " + proc + "/stat");
    }
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // state is field 3 of the file; utime and stime are 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) {
            utime = std::stol(field);
        } else if (index == 15) {
            stime = std::stol(field);
        }
    }
    cpu.ticks = utime + stime;
    for (const auto &task : std::filesystem::directory_iterator(proc + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running) {
            cpu.nanoseconds += running;
        }
    }
    return cpu;
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 16, '\n');
    }
    fail("no VmHWM for the program");
}

double millisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

class Connection
{
public:
    Connection()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0) {
            fail("cannot connect to the X server in DISPLAY");
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~Connection() { xcb_disconnect(m_connection); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    xcb_connection_t *get() const { return m_connection; }
    xcb_window_t root() const { return m_root; }

    xcb_atom_t atom(const char *name) const
    {
        const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, cookie, nullptr), &std::free);
        if (!reply) {
            fail(std::string("cannot intern ") + name);
        }
        return reply->atom;
    }

    // Waits until the server has handled every request sent so far.
    void sync() const
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
};

// Watches the root for top-level windows and for drawing, before the program exists.
uint8_t watchRoot(const Connection &x)
{
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x.get(), &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        fail("the X server has no DAMAGE extension");
    }
    std::free(xcb_damage_query_version_reply(
        x.get(), xcb_damage_query_version(x.get(), XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.get(), x.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(x.get(), xcb_generate_id(x.get()), x.root(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    x.sync();
    return damage->first_event + XCB_DAMAGE_NOTIFY;
}

pid_t launch(char **argv)
{
    const pid_t pid = fork();
    if (pid < 0) {
        fail("cannot fork");
    }
    if (pid == 0) {
        // This tool's stdout carries the result line alone.
        if (FILE *null = std::fopen("/dev/null", "w"); null != nullptr) {
            dup2(fileno(null), STDOUT_FILENO);
        }
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

struct Start
{
    xcb_window_t window = XCB_NONE;
    Clock::time_point mapped;
    Clock::time_point painted;
};

// Reads events until the first top-level window of the program has been mapped and drawn into.
Start waitForFirstFrame(const Connection &x, uint8_t damageNotify, pid_t pid, Clock::time_point launched)
{
    std::map<xcb_window_t, Box> topLevels;
    Start start;
    pollfd socket { xcb_get_file_descriptor(x.get()), POLLIN, 0 };
    while (true) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(x.get())) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            const auto now = Clock::now();
            const uint8_t type = event->response_type & 0x7FU;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(raw);
                topLevels[created->window] = { created->x, created->y, created->width + 2 * created->border_width,
                    created->height + 2 * created->border_width };
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto *moved = reinterpret_cast<xcb_configure_notify_event_t *>(raw);
                topLevels[moved->window] = { moved->x, moved->y, moved->width + 2 * moved->border_width,
                    moved->height + 2 * moved->border_width };
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(raw);
                if (start.window == XCB_NONE && map->override_redirect == 0) {
                    start.window = map->window;
                    start.mapped = now;
                }
            } else if (type == damageNotify && start.window != XCB_NONE) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(raw);
                const auto &area = damage->area;
                if (topLevels[start.window].meets(area.x, area.y, area.width, area.height)) {
                    start.painted = now;
                    return start;
                }
            } else if (type == 0) {
                fail("X error while watching");
            }
        }
        if (xcb_connection_has_error(x.get()) != 0) {
            fail("lost the X server");
        }
        if (exited(pid)) {
            fail("the program ended before showing a frame");
        }
        if (Clock::now() - launched > startDeadline) {
            kill(pid, SIGKILL);
            fail("the program showed no frame in time");
        }
        poll(&socket, 1, 100);
    }
}

// Asks the window to close the way a window manager's close button does.
void closeWindow(const Connection &x, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(x.get());
}

bool waitForEnd(pid_t pid)
{
    const auto deadline = Clock::now() + closeDeadline;
    while (Clock::now() < deadline) {
        if (exited(pid)) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IDLE_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const auto idle = std::chrono::duration<double>(std::stod(argv[1]));
    const Connection x;
    const xcb_atom_t protocols = x.atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = x.atom("WM_DELETE_WINDOW");
    const uint8_t damageNotify = watchRoot(x);

    const auto launched = Clock::now();
    const pid_t pid = launch(argv + 2);
    const Start start = waitForFirstFrame(x, damageNotify, pid, launched);

    std::this_thread::sleep_for(settle);
    const Cpu before = cpuOf(pid);
    std::this_thread::sleep_for(idle);
    const Cpu after = cpuOf(pid);
    const long rss = peakResidentKb(pid);

    closeWindow(x, start.window, protocols, deleteWindow);
    const bool closed = waitForEnd(pid);

    std::printf("map_ms=%.2f frame_ms=%.2f rss_kb=%ld idle_ticks=%ld idle_us=%lld closed=%d\n",
        millisecondsSince(launched, start.mapped), millisecondsSince(launched, start.painted), rss,
        after.ticks - before.ticks, (after.nanoseconds - before.nanoseconds) / 1000, closed ? 1 : 0);
    return 0;
}
