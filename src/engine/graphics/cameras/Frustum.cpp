/*
 * Builds the matrices and planes of a view, and tests boxes against those planes. ViewFrom takes
 * the world to camera space and ProjectionAt takes that to clip space; their product is what
 * Frustum::Of expects. Out-of-range lens values are limited before they reach the matrix
 * functions, which would otherwise divide by zero.
 */
#include "engine/graphics/cameras/Frustum.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-5F;
constexpr float kHuge = 1e9F;

/// Unlike `std::clamp`, this turns NaN into `least`.
float Limited(float value, float least, float most) {
    return value > least ? std::min(value, most) : least;
}

}  // namespace

Frustum Frustum::Of(const Matrix4& worldToClip) {
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        const Vector4 axis = glm::row(worldToClip, side / 2);
        // A point is inside when -w <= x <= w, so w + x and w - x are the left and right planes; y
        // and z follow likewise.
        const Vector4 plane = glm::row(worldToClip, 3) + (side % 2 == 0 ? axis : -axis);
        const float length = glm::length(Vector3(plane));
        if (length > 0) frustum.planes[side] = plane / length;
    }
    return frustum;
}

bool Frustum::Meets(const Bounds& box) const {
    const Vector3 half = glm::abs(box.size) * 0.5F;
    return std::ranges::none_of(planes, [&](const Vector4& plane) {
        const float center = plane.x * box.center.x + plane.y * box.center.y + plane.z * box.center.z + plane.w;
        const float reach = std::abs(plane.x) * half.x + std::abs(plane.y) * half.y + std::abs(plane.z) * half.z;
        // The reach is the box's half size measured along the normal. A center at -3 with a reach
        // of 2 ends at -1, wholly outside.
        return center + reach < 0;
    });
}

Matrix4 Lens::ProjectionAt(float aspect) const {
    aspect = Limited(aspect, kTiny, kHuge);
    const float nearPlane = Limited(nearClip, orthographic ? -kHuge : kTiny, kHuge);
    // The gap grows with the near plane, as floats grow coarser: a near plane at 1000 keeps the
    // far one at least 0.01 beyond it.
    const float leastDepth = std::max(std::abs(nearPlane), 1.0F) * kTiny;
    const float farPlane = Limited(farClip, nearPlane + leastDepth, 2 * kHuge);
    if (!orthographic) {
        return glm::perspectiveRH_NO(glm::radians(Limited(fieldOfView, 0.01F, 179)), aspect, nearPlane, farPlane);
    }
    const float half = Limited(orthographicSize, kTiny, kHuge);
    return glm::orthoRH_NO(-half * aspect, half * aspect, -half, half, nearPlane, farPlane);
}

Matrix4 ViewFrom(Vector3 position, Quaternion rotation) {
    const Matrix4 flipDepth = glm::scale(Matrix4(), {1, 1, -1});
    // The position is subtracted first, then the rotation undone, and last z is flipped, so that
    // the object's forward +z becomes -z.
    return glm::translate(flipDepth * glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Matrix4 ClipToTexture() {
    return Compose(Vector3(0.5F), {}, Vector3(0.5F));
}

Matrix4 ObliqueProjection(Matrix4 projection, Vector4 plane) {
    // The far plane is tilted to pass through the corner of the view that lies opposite the new near plane.
    const Vector4 farCorner = glm::inverse(projection) * Vector4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    const float reach = glm::dot(plane, farCorner);
    if (reach == 0) return projection;
    // The near plane of a projection is the sum of its rows 2 and 3, which here is the given
    // plane, scaled. At the far corner, w is 1 and z becomes 2 - 1 = 1, which is the far plane.
    return glm::row(projection, 2, plane * (2 / reach) - glm::row(projection, 3));
}

}  // namespace engine
