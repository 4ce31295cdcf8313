#include "engine/physics/Collider.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

/// The scale that stands in for 0, which has no inverse: an interface is often flattened along z, and is still hit.
constexpr float kFlatScale = 1e-6F;

std::vector<Collider*>& Running() {
    static std::vector<Collider*> running;
    return running;
}

std::optional<Matrix4> Invert(Matrix4 placement) {
    for (int axis = 0; axis < 3; ++axis) {
        if (Vector3(placement[axis]) != Vector3()) continue;
        const Vector3 across = glm::cross(Vector3(placement[(axis + 1) % 3]), Vector3(placement[(axis + 2) % 3]));
        if (across == Vector3()) return std::nullopt;
        placement[axis] = Vector4(glm::normalize(across) * kFlatScale, 0);
    }
    return glm::affineInverse(placement);
}

}  // namespace

const std::vector<Collider*>& Collider::AllRunning() {
    return Running();
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Owner().LocalToWorld());
}

std::optional<RayHit> Collider::Cast(const Ray& ray, float maxDistance) {
    // Only the stretch of the ray inside a ball around the shape is tried. That turns most rays away early, gives an
    // endless ray an end, and keeps a long one as exact as a short one.
    const Matrix4& placement = Owner().LocalToWorld();
    const Bounds bounds = LocalBounds();
    const Vector3 toCenter = Vector3(placement * Vector4(bounds.center, 1)) - ray.origin;
    const float closest = glm::dot(toCenter, ray.direction);
    float radius = 0;
    for (int axis = 0; axis < 3; ++axis) radius += glm::length(Vector3(placement[axis]) * bounds.size[axis]);
    const float enter = std::max(closest - radius, 0.0F);
    const float leave = std::min(closest + radius, maxDistance);
    if (!(enter < leave) || glm::length(toCenter - ray.direction * closest) > radius) return std::nullopt;

    FollowOwner();
    if (!worldToLocal_) return std::nullopt;
    const Vector3 from = *worldToLocal_ * Vector4(ray.At(enter), 1);
    const Vector3 to = *worldToLocal_ * Vector4(ray.At(leave), 1);
    if (!IsFinite(from) || !IsFinite(to)) return std::nullopt;
    const std::optional<Crossing> crossing = Cross(from, to);
    if (!crossing) return std::nullopt;

    const Vector3 point = placement * Vector4(Lerp(from, to, crossing->fraction), 1);
    const Vector3 normal = glm::normalize(Vector3(Vector4(crossing->normal, 0) * *worldToLocal_));
    return RayHit{this, point, normal, Lerp(enter, leave, crossing->fraction)};
}

void Collider::OnEnable() {
    runningIndex_ = Running().size();
    Running().push_back(this);
}

void Collider::OnDisable() {
    Collider* last = Running().back();
    last->runningIndex_ = runningIndex_;
    Running()[runningIndex_] = last;
    Running().pop_back();
}

void Collider::FollowOwner() {
    if (placementVersion_ == Owner().PlacementVersion()) return;
    placementVersion_ = Owner().PlacementVersion();
    worldToLocal_ = Invert(Owner().LocalToWorld());
}

}  // namespace engine
