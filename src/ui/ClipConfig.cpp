/*
 * Computes evenly spaced points round a circle on the first call and returns the same array
 * afterwards.
 */
#include "ui/ClipConfig.h"

#include <cmath>

namespace orvane {

using engine::Vector2;

const std::array<Vector2, ClipConfig::CIRCLE_ACCURACY>& ClipConfig::CIRCLE_CLIP_NODES() {
    static const auto nodes = [] {
        std::array<Vector2, CIRCLE_ACCURACY> points;
        for (int index = 0; Vector2 & point : points) {
            const float angle = glm::radians(static_cast<float>(index++) * 360 / CIRCLE_ACCURACY);
            // Index 0 gives (0.5, 1) and index 16 gives (1, 0.5).
            point = Vector2(std::sin(angle), std::cos(angle)) * 0.5F + 0.5F;
        }
        return points;
    }();
    return nodes;
}

}  // namespace orvane
