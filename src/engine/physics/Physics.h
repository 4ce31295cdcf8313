#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/objects/Layers.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Casts rays against the running colliders whose objects lie in a mask of layers. A ray's direction may have any
/// length; a ray that is not finite, or has no direction, hits nothing. Main thread only.
class Physics {
public:
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    /// The nearest hit.
    static std::optional<RayHit> Cast(const Ray& ray, float maxDistance = kEndless, LayerMask layers = kAllLayers);
    /// One hit for each collider on the ray: the nearest first, and among equally near ones the oldest.
    static std::vector<RayHit> CastAll(const Ray& ray, float maxDistance = kEndless, LayerMask layers = kAllLayers);
};

}  // namespace engine
