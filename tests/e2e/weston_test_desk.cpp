// A Weston module for the Wayland end-to-end test, which headless Weston gives no input devices
// and no screenshots. It reads commands, one a line, from the FIFO named by E2E_WESTON_COMMANDS:
//   close        asks every desktop window to close (xdg_toplevel.close), as a close button does
//   key CODE     presses and releases a key (a Linux input code) on a keyboard of its own
//   shoot FOLDER writes each desktop window to FOLDER/N.window: a line "x y width height
//                title", where the compositor placed its surface and how large it is, then the
//                surface's pixels as RGBA bytes, row by row
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>

// libweston 10 exports these to its back ends without declaring them in its public headers.
void weston_seat_init(weston_seat *seat, weston_compositor *compositor, const char *name);
int weston_seat_init_keyboard(weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(
    weston_seat *seat, const timespec *time, uint32_t key, wl_keyboard_key_state state, weston_key_state_update update);
}

namespace {

struct Desk
{
    weston_compositor *compositor = nullptr;
    weston_seat seat {};
    std::string pending;
};

std::vector<weston_view *> desktopViews(weston_compositor *compositor)
{
    std::vector<weston_view *> views;
    weston_view *view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface)) {
            views.push_back(view);
        }
    }
    return views;
}

void pressKey(Desk &desk, uint32_t code)
{
    for (const auto state : { WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED }) {
        timespec now {};
        weston_compositor_get_time(&now);
        notify_key(&desk.seat, &now, code, state, STATE_UPDATE_AUTOMATIC);
    }
}

void shoot(Desk &desk, const std::string &folder)
{
    int index = 0;
    for (weston_view *view : desktopViews(desk.compositor)) {
        weston_surface *surface = view->surface;
        const int width = surface->width;
        const int height = surface->height;
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        if (width <= 0 || height <= 0
            || weston_surface_copy_content(surface, pixels.data(), pixels.size(), 0, 0, width, height) != 0) {
            continue;
        }
        const char *title = weston_desktop_surface_get_title(weston_surface_get_desktop_surface(surface));
        const std::string path = folder + "/" + std::to_string(index++) + ".window";
        if (FILE *file = std::fopen(path.c_str(), "wb")) {
            std::fprintf(file, "%d %d %d %d %s\n", static_cast<int>(view->geometry.x),
                static_cast<int>(view->geometry.y), width, height, title != nullptr ? title : "");
            std::fwrite(pixels.data(), 1, pixels.size(), file);
            std::fclose(file);
        }
    }
    // Written last: the test waits for it.
    const std::string done = folder + "/done";
    if (FILE *file = std::fopen(done.c_str(), "w")) {
        std::fclose(file);
    }
}

void run(Desk &desk, const std::string &line)
{
    if (line == "close") {
        for (weston_view *view : desktopViews(desk.compositor)) {
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
        }
    } else if (line.rfind("key ", 0) == 0) {
        pressKey(desk, static_cast<uint32_t>(std::strtoul(line.c_str() + 4, nullptr, 10)));
    } else if (line.rfind("shoot ", 0) == 0) {
        shoot(desk, line.substr(6));
    }
}

int readCommands(int fd, uint32_t /*mask*/, void *data)
{
    auto &desk = *static_cast<Desk *>(data);
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        desk.pending.append(buffer, static_cast<size_t>(got));
    }
    for (size_t end = 0; (end = desk.pending.find('\n')) != std::string::npos;) {
        const std::string line = desk.pending.substr(0, end);
        desk.pending.erase(0, end + 1);
        run(desk, line);
    }
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor *compositor, int * /*argc*/, char * /*argv*/[])
{
    const char *path = std::getenv("E2E_WESTON_COMMANDS");
    // Opened for writing too, so that the FIFO never reads as ended between two writers.
    const int fd = path != nullptr ? open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd < 0) {
        return -1;
    }
    auto *desk = new Desk;
    desk->compositor = compositor;
    weston_seat_init(&desk->seat, compositor, "e2e");
    if (weston_seat_init_keyboard(&desk->seat, nullptr) != 0) {
        return -1;
    }
    wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_fd(loop, fd, WL_EVENT_READABLE, readCommands, desk) != nullptr ? 0 : -1;
}
