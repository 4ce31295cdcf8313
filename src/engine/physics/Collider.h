#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace engine {

class Collider;

/// Where a ray meets a collider, in the world.
struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;  ///< on the side that the ray comes from
    float distance = 0;
};

/// A shape that follows its object, and that rays hit while the component runs. Moving or resizing one costs nothing
/// until the next ray, which sees it where it then is. Main thread only.
class Collider : public Component {
public:
    /// Those that run, in no particular order.
    static const std::vector<Collider*>& AllRunning();

    /// The box around the shape, along the object's own axes.
    virtual Bounds LocalBounds() const = 0;
    /// The same along the world's axes.
    Bounds WorldBounds() const;

    /// Casts a ray against this collider alone, running or not. The ray's direction has length 1.
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance);

protected:
    /// Where a segment meets the shape, in the object's own space.
    struct Crossing {
        float fraction;  ///< of the way along the segment
        Vector3 normal;  ///< of any length
    };

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual std::optional<Crossing> Cross(Vector3 from, Vector3 to) = 0;
    void FollowOwner();

    std::size_t runningIndex_ = 0;
    std::optional<std::uint32_t> placementVersion_;
    std::optional<Matrix4> worldToLocal_;  ///< none while the object is scaled down to a line or a point
};

}  // namespace engine
