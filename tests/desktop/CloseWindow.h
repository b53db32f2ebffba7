#pragma once

namespace hexpot {

/// Asks an X window to close, as a window manager does for its close button. It has a source file of its own
/// because the names in Xlib's header clash with the engine's.
void closeWindow(unsigned long window);

} // namespace hexpot
