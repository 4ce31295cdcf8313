#include "engine/core/values/Math.h"

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(double radians) {
    constexpr double kNoise = 1e-4;  // so that a hair below zero does not read as 359.9999
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Bounds Bounds::Joined(const Bounds& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 extent;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vector3(matrix[axis]) * size[axis]);
    return {matrix * Vector4(center, 1), extent};
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double pitchCosine = std::hypot(m[0][1], m[1][1]);
    const float pitch = WrapDegrees(std::atan2(-m[2][1], pitchCosine));
    // Looking straight up or down, yaw and roll are one turn: it is all given to the yaw.
    if (pitchCosine < 1e-5) return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3()) x = std::abs(z.y) > 0.5F ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5F && std::isfinite(length) ? vector / length : Vector3();
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace engine
