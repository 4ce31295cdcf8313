#pragma once

#include <array>

#include "engine/core/values/Math.h"

namespace orvane {

/// The outline for clipping a picture to a circle.
class ClipConfig {
public:
    static constexpr int CIRCLE_ACCURACY = 64;

    /// The circle within the square from 0 to 1, clockwise from its top.
    static const std::array<engine::Vector2, CIRCLE_ACCURACY>& CIRCLE_CLIP_NODES();
};

}  // namespace orvane
