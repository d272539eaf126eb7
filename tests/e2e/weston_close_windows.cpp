// A Weston module for the Wayland end-to-end test: on SIGUSR1 it asks every desktop window to
// close (xdg_toplevel.close), as a title bar's close button does. Headless Weston has no input
// devices, so the test has no other way to make that request.
#include <csignal>

extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
}

namespace {
int closeEveryWindow(int /*signal*/, void *data)
{
    auto *compositor = static_cast<weston_compositor *>(data);
    weston_view *view = nullptr;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface)) {
            weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
        }
    }
    return 0;
}
}

// The event loop takes the signal through a signalfd, so it arrives between two dispatches
// and not inside one.
extern "C" WL_EXPORT int wet_module_init(weston_compositor *compositor, int * /*argc*/, char * /*argv*/[])
{
    wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR1, closeEveryWindow, compositor) != nullptr ? 0 : -1;
}
