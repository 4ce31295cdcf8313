#pragma once

#include <functional>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace orvane {

/// Fades the whole screen to a colour and back, over everything else. Main thread only.
class ScreenEffect final : public engine::Component {
public:
    /// Made on first use, on an object "ScreenEffect" that outlives level loads.
    static ScreenEffect& instance();

    /// Fades in up to the opacity of `from`, calls `onMiddled`, holds, fades out and calls `onCompleted`. Times are
    /// seconds of game time. A phase without any is left out, so either callback may run inside this call; either may
    /// be empty. Fades that run at once draw over each other.
    void Fade(std::function<void()> onCompleted, std::function<void()> onMiddled, engine::Color from, float fadeInTime,
              float fadeOutTime, float waitTime);
};

}  // namespace orvane
