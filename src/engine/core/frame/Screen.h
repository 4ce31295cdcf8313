#pragma once

#include "engine/core/values/Math.h"

namespace engine {

/// The picture that the player sees, in pixels from its bottom left corner. Main thread only.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vector2 Size() { return {width_, height_}; }
    /// Called by whoever owns the window. Each side is at least 1.
    static void SetSize(int width, int height);

    /// Whether the system may dim the screen when nobody touches it; the window obeys it.
    static bool MaySleep() { return maySleep_; }
    static void SetMaySleep(bool maySleep) { maySleep_ = maySleep; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool maySleep_ = true;
};

}  // namespace engine
