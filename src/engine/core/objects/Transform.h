#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/values/Math.h"

namespace engine {

class SceneObject;

/// The half of a `SceneObject` that says where it is: a position, rotation and scale relative to its parent.
/// A setter ignores a value that is not finite, with an error line, so that no NaN spreads through a hierarchy.
class Transform {
public:
    /// Null for a root.
    SceneObject* Parent() const { return parent_; }
    /// Changes as children come and go: a loop that calls out walks a copy, whose pointers last for the frame.
    const std::vector<SceneObject*>& Children() const { return children_; }

    Vector3 LocalPosition() const { return position_; }
    Quaternion LocalRotation() const { return rotation_; }
    Vector3 LocalEulerAngles() const { return ToEuler(rotation_); }
    Vector3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root; exact unless a rotation lies below an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    /// Moves along the object's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
    void LookAt(Vector3 target, Vector3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    const Matrix4& LocalToWorld() const;
    /// An axis whose scale is 0 maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 PointToWorld(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 PointToLocal(Vector3 world) const;

    /// Changes whenever `LocalToWorld` does, so that what is derived from it can be kept until then.
    std::uint32_t PlacementVersion() const;
    /// Changes whenever the local position, rotation or scale, or the parent, does.
    std::uint32_t LocalVersion() const { return localVersion_; }

private:
    friend class SceneObject;

    Transform() = default;
    ~Transform() = default;

    bool Accepts(bool finite, const char* what) const;
    void NoteMoved();
    void MarkStale();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_{1};
    std::uint32_t localVersion_ = 0;

    // Worked out when asked for. The descendants of a stale transform are stale too.
    mutable Matrix4 localToWorld_;
    mutable std::uint32_t placementVersion_ = 0;
    mutable bool stale_ = true;
};

}  // namespace engine
