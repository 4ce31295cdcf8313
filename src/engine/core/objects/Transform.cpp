/*
 * Keeps a local placement per transform and works out the world matrix only when it is asked for.
 * A setter that changes something counts up the local version and marks the transform and its
 * descendants stale; `LocalToWorld` then rebuilds from the nearest fresh ancestor down. The
 * world-space setters convert into the parent's space and go through the local ones, so both share
 * the same checks.
 */
#include "engine/core/objects/Transform.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/objects/SceneObject.h"

namespace engine {
namespace {

// A scale of 0, or one too small to invert, yields 0 instead of infinity: (2, 0, 4) gives (0.5, 0,
// 0.25).
Vector3 Reciprocal(Vector3 scale) {
    const auto of = [](float value) { return std::isnormal(value) ? 1 / value : 0; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (position == position_ || !Accepts(IsFinite(position), "position")) return;
    position_ = position;
    NoteMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == rotation_ || !Accepts(std::isfinite(glm::length(rotation)), "rotation")) return;
    // Kept at unit length, because the conjugate serves as the inverse elsewhere and is that only
    // for unit quaternions.
    rotation_ = glm::normalize(rotation);
    NoteMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == scale_ || !Accepts(IsFinite(scale), "scale")) return;
    scale_ = scale;
    NoteMoved();
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vector3 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Matrix4& Transform::LocalToWorld() const {
    if (stale_) {
        const Matrix4 local = Compose(position_, rotation_, scale_);
        // Asking the parent first refreshes all ancestors, so a fresh transform never lies below a
        // stale one. `MarkStale` relies on that when it stops early.
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        stale_ = false;
        ++placementVersion_;
    }
    return localToWorld_;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 local = Compose({}, {}, Reciprocal(scale_)) * glm::mat4_cast(glm::conjugate(rotation_)) *
                          Compose(-position_, {}, Vector3(1));
    return parent_ ? local * parent_->WorldToLocal() : local;
}

Vector3 Transform::PointToLocal(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    return glm::conjugate(rotation_) * (inParent - position_) * Reciprocal(scale_);
}

std::uint32_t Transform::PlacementVersion() const {
    // The counter moves only on a rebuild, so a pending one must happen before the answer.
    LocalToWorld();
    return placementVersion_;
}

bool Transform::Accepts(bool finite, const char* what) const {
    if (!finite)
        Log::Error("The {0} given to '{1}' is not finite", what, static_cast<const SceneObject*>(this)->Path());
    return finite;
}

void Transform::NoteMoved() {
    ++localVersion_;
    MarkStale();
}

void Transform::MarkStale() {
    if (std::exchange(stale_, true)) return;
    for (SceneObject* child : children_) child->MarkStale();
}

}  // namespace engine
