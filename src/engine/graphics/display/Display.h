#pragma once

#include <string>

#include "engine/graphics/materials/Image.h"

namespace engine {

/// The graphics device and the window. Everything is drawn into a picture of the size of `Screen`, which is then shown
/// in the window, if there is one. The window's mouse, touches and keys go to `Input`. Main thread only.
class Display {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool headless = false;
        std::string title;
    };

    /// Opens the display until the engine shuts down. Throws, with a message of one line, where no graphics driver or
    /// no window can be had.
    static void Open(const Options& options);
    static bool IsOpen();

    /// What is on the screen, opaque. Throws while the display is closed.
    static Image Capture();
};

}  // namespace engine
