#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Math.h"
#include "engine/graphics/materials/Image.h"

namespace engine {

class GpuMesh;

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Pixel color{255, 255, 255, 255};
    Vector3 normal;
};

/// Vertices, and the triangles between them.
struct Geometry {
    std::vector<Vertex> vertices;
    /// Three for each triangle, clockwise when seen from the front.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each sub-mesh after the first begins. A sub-mesh is what one material draws.
    std::vector<std::uint32_t> subMeshStarts;

    /// Adds two triangles; the corners run clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// What is added from now on belongs to a new sub-mesh. Does nothing while there is no triangle.
    void BeginSubMesh();
    /// Adds the vertices of `other`, transformed, and its sub-meshes as new ones.
    void Append(const Geometry& other, const Matrix4& matrix = {});

    int SubMeshCount() const { return static_cast<int>(subMeshStarts.size()) + 1; }
    /// Where a sub-mesh begins in `indices`; for `SubMeshCount()`, where the last one ends.
    std::uint32_t SubMeshStart(int subMesh) const;

    /// Throws when an index or a sub-mesh lies outside, or a triangle is not whole.
    void Check() const;
};

/// How the vertices of a mesh hang on bones.
struct Skin {
    struct Influence {
        std::uint32_t bone = 0;
        float weight = 0;  ///< counts only in proportion to the vertex's other weights
    };
    using Influences = std::array<Influence, 4>;

    /// For each vertex. A mesh keeps the heaviest first.
    std::vector<Influences> influences;
    /// For each bone: from the mesh's space to the bone's, in the pose in which the mesh was modelled.
    std::vector<Matrix4> bindPoses;
};

/// Whether a transformation turns clockwise into anticlockwise.
bool Mirrors(const Matrix4& matrix);
/// What a transformation does to the directions of normals; their lengths stay near 1.
Matrix4 NormalMatrix(const Matrix4& matrix);

/// Geometry that can be drawn. It stays in memory, and goes to the device when it is next drawn. Main thread only.
class Mesh final : public Asset {
public:
    /// Throws as `SetShape` does.
    explicit Mesh(Geometry geometry = {});
    ~Mesh() override;

    // Shared shapes of size 1 around the origin. The quad faces -z, towards a camera that looks along +z.
    static Ref<Mesh> Quad();
    static Ref<Mesh> Cube();
    static Ref<Mesh> Sphere();

    const Geometry& Shape() const { return geometry_; }
    /// Throws as `Geometry::Check` does, changing nothing. The skin goes with the old shape, here and in `TakeShape`.
    void SetShape(Geometry geometry);
    /// Moves the geometry out and leaves the mesh empty, so that one rebuilt every frame can reuse its memory.
    Geometry TakeShape();

    /// Empty for a mesh that hangs on no bones.
    const Skin& Skinning() const { return skin_; }
    /// Throws unless it covers every vertex, and has every bone that carries weight.
    void SetSkin(Skin skin);

    /// The box around the vertices.
    const Bounds& LocalBounds() const { return bounds_; }

    /// The mesh on the device, brought up to date. The display must be open.
    GpuMesh& OnDevice();

private:
    void OnUnload() override;

    Geometry geometry_;
    Skin skin_;
    Bounds bounds_;
    std::unique_ptr<GpuMesh> onDevice_;
    bool changed_ = true;
};

}  // namespace engine
