/*
 * Sends a window the close request of the WM_PROTOCOLS convention, over a display connection of
 * its own.
 */
#include "CloseWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace hexpot {

void closeWindow(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        throw std::runtime_error("cannot open the display");
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent may leave the event in Xlib's buffer, and closing the display sends it out.
    XCloseDisplay(display);
}

} // namespace hexpot
