#pragma once

#include <vector>

// What RunningProgram asks of the X server. It has a source file of its own because the names in Xlib's header clash
// with the engine's.
namespace hexpot {

struct WindowPixels {
    int width = 0;
    int height = 0;
    /// 0xRRGGBB, row by row from the top left.
    std::vector<unsigned long> colours;
};

WindowPixels readWindow(unsigned long window);
/// Asks the window to close, as a window manager does for its close button.
void closeWindow(unsigned long window);

} // namespace hexpot
