#pragma once

#include <array>

#include "engine/core/values/Math.h"

namespace engine {

/// The space that a camera or a projector sees.
struct Frustum {
    static Frustum Of(const Matrix4& worldToClip);

    /// False only for a box that lies wholly outside one of the planes.
    bool Meets(const Bounds& box) const;

    /// Left, right, bottom, top, near and far: a unit normal that points inwards, and the offset along it. While they
    /// are all zero, every box is met.
    std::array<Vector4, 6> planes{};
};

/// A lens. Camera space has x right and y up, and looks along -z.
struct Lens {
    template <class Field>
    static void ListFields(Field& field) {
        field("orthographic", &Lens::orthographic);
        field("fieldOfView", &Lens::fieldOfView);
        field("orthographicSize", &Lens::orthographicSize);
        field("nearClip", &Lens::nearClip);
        field("farClip", &Lens::farClip);
    }

    /// From camera space to clip space. Values that make no lens are replaced by the nearest that do.
    Matrix4 ProjectionAt(float aspect) const;

    bool orthographic = false;
    float fieldOfView = 60;      ///< from the bottom to the top, in degrees
    float orthographicSize = 5;  ///< half the height that is seen
    float nearClip = 0.3F;       ///< may be negative when orthographic
    float farClip = 1000;
};

/// From the world to the camera space of an eye; no scale applies.
Matrix4 ViewFrom(Vector3 position, Quaternion rotation);

/// From clip space to the space of a texture, in which the view runs from 0 to 1 on each axis.
Matrix4 ClipToTexture();

/// The projection with its near plane replaced by `plane`, given in camera space with the kept side in front.
Matrix4 ObliqueProjection(Matrix4 projection, Vector4 plane);

}  // namespace engine
