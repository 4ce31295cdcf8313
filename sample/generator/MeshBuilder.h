#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"

namespace orvane::sample {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

/// Puts a mesh together from plain solids, in the engine's space. Each has one vertex colour; `turn` is in degrees.
class MeshBuilder {
public:
    MeshBuilder& Box(Vector3 center, Vector3 size, Color color, Vector3 turn = {});
    /// A level square that faces up.
    MeshBuilder& Floor(Vector3 center, Vector2 size, Color color);
    /// A solid with flat sides around an upright axis through `base`: a cone, a post, a vase. The profile's points are
    /// (radius, height), from the bottom up.
    MeshBuilder& Lathe(Vector3 base, const std::vector<Vector2>& profile, int sides, Color color, Vector3 turn = {});

    const engine::Geometry& Shape() const { return shape_; }

private:
    MeshBuilder& Add(engine::Geometry solid, const engine::Matrix4& placement, Color color);

    engine::Geometry shape_;
};

}  // namespace orvane::sample
