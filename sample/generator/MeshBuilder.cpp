/*
 * Builds one mesh out of boxes, squares and turned solids. Each method makes a shape around the
 * origin and hands it to Add, which colours it, places it and joins it to the mesh so far.
 */
#include "MeshBuilder.h"

#include <array>

namespace orvane::sample {

using namespace engine;

MeshBuilder& MeshBuilder::Box(Vector3 center, Vector3 size, Color color, Vector3 turn) {
    return Add(Mesh::Cube()->Shape(), Compose(center, FromEuler(turn), size), color);
}

MeshBuilder& MeshBuilder::Floor(Vector3 center, Vector2 size, Color color) {
    return Add(Mesh::Quad()->Shape(), Compose(center, FromEuler({90, 0, 0}), {size, 1}), color);
}

// The profile needs at least two points; fewer add nothing. No caps are added, so an end is closed
// only if its radius is 0: (0.5, 0), (0, 1) with 4 sides is a pyramid open below.
MeshBuilder& MeshBuilder::Lathe(Vector3 base, const std::vector<Vector2>& profile, int sides, Color color,
                                Vector3 turn) {
    const auto vertexAt = [&](int side, std::size_t step) {
        const Vector2 uv = Vector2(side, step) / Vector2(sides, profile.size() - 1);
        return Vertex{AngleAxis(-uv.x * 360, kUp) * Vector3(0, profile[step].y, -profile[step].x), uv};
    };
    Geometry solid;
    for (std::size_t step = 0; step + 1 < profile.size(); ++step) {
        for (int side = 0; side < sides; ++side) {
            std::array face{vertexAt(side, step), vertexAt(side, step + 1), vertexAt(side + 1, step + 1),
                            vertexAt(side + 1, step)};
            // From the diagonals, since an edge has no length at a tip.
            const Vector3 normal =
                glm::normalize(glm::cross(face[2].position - face[0].position, face[3].position - face[1].position));
            // The corners are made anew for each face, so neighbours share no normals and the
            // sides look flat.
            for (Vertex& corner : face) corner.normal = normal;
            solid.AddQuad(face[0], face[1], face[2], face[3]);
        }
    }
    return Add(std::move(solid), Compose(base, FromEuler(turn), Vector3(1)), color);
}

MeshBuilder& MeshBuilder::Add(Geometry solid, const Matrix4& placement, Color color) {
    for (Vertex& vertex : solid.vertices) vertex.color = Pixel::From(color);
    const std::size_t subMeshes = shape_.subMeshStarts.size();
    shape_.Append(solid, placement);
    // Drops any start that Append has added, so that the solids stay one sub-mesh and are drawn
    // with one material.
    shape_.subMeshStarts.resize(subMeshes);
    return *this;
}

}  // namespace orvane::sample
