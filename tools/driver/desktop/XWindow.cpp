/*
 * Reads a window's pixels and asks a window to close, over a fresh X connection for each call that
 * is closed again on return. Errors from the server are ignored, so a window that vanishes between
 * two calls does not end this process.
 */
#include "driver/desktop/XWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>

namespace hexpot {
namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection connect() {
    Connection display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        throw std::runtime_error("cannot open the display");
    }
    // Xlib's own handler would end the process when the window has gone.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

} // namespace

WindowPixels readWindow(unsigned long window) {
    const Connection display = connect();
    XWindowAttributes bounds{};
    XGetWindowAttributes(display.get(), window, &bounds);
    XImage* image = XGetImage(display.get(), window, 0, 0, bounds.width, bounds.height, AllPlanes, ZPixmap);
    // A window that has gone gives no image, and the caller gets an empty picture of 0 by 0.
    if (!image) {
        return {};
    }
    WindowPixels pixels{bounds.width, bounds.height, {}};
    for (int row = 0; row < bounds.height; ++row) {
        for (int column = 0; column < bounds.width; ++column) {
            pixels.colours.push_back(XGetPixel(image, column, row));
        }
    }
    XDestroyImage(image);
    return pixels;
}

void closeWindow(unsigned long window) {
    const Connection display = connect();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // The event is merely queued here; closing the connection at the end of the scope sends it.
    // With no event mask it goes to the client that created the window.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

} // namespace hexpot
