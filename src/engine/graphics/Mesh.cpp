/*
 * Builds triangle lists in memory, validates them and uploads them to the device on demand. Shapes
 * grow inside a `Geometry`, quad by quad or by appending others, and a `Mesh` takes one in only
 * after `Check` has passed. Replacing or taking the shape drops the skin and sets `changed_`,
 * which `OnDevice` clears when it uploads, so several changes between two draws cost one upload. A
 * skin is checked against the vertices held at that moment, so it has to be set after the shape.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/graphics/gpu/Gpu.h"

namespace engine {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Vector3 min = vertices.front().position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], vertex.position[axis]);
            max[axis] = std::max(max[axis], vertex.position[axis]);
        }
    }
    return Bounds::Between(min, max);
}

/// Adds a patch from its corners' texture coordinates, which `vertexAt` turns into vertices.
template <class VertexAt>
void AddPatch(Geometry& geometry, Vector2 min, Vector2 max, VertexAt vertexAt) {
    // The corners run (0,0), (0,1), (1,1), (1,0) for a full patch: clockwise where u grows to the
    // right and v upwards. A `vertexAt` that mirrors one of these directions would turn the
    // patch's front away.
    geometry.AddQuad(vertexAt(min), vertexAt({min.x, max.y}), vertexAt(max), vertexAt({max.x, min.y}));
}

/// Adds a square that faces the turned -z, `distance` from the origin.
void AddFace(Geometry& geometry, Quaternion turn, float distance) {
    AddPatch(geometry, {0, 0}, {1, 1}, [&](Vector2 uv) {
        return Vertex{.position = turn * Vector3(uv - 0.5F, -distance), .uv = uv, .normal = turn * -kForward};
    });
}

Geometry QuadShape() {
    Geometry quad;
    AddFace(quad, {}, 0);
    return quad;
}

Geometry CubeShape() {
    constexpr auto kTurns =
        std::to_array<Vector3>({{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}});
    Geometry cube;
    // Each face brings four vertices of its own, 24 in all, because a corner needs a different
    // normal on each of the three faces that meet there.
    for (const Vector3& turn : kTurns) AddFace(cube, FromEuler(turn), 0.5F);
    return cube;
}

Geometry SphereShape() {
    constexpr int kSlices = 16;
    constexpr int kRings = 10;
    const auto vertexAt = [](Vector2 uv) {
        // v tilts from -90 to 90 degrees, pole to pole, and u makes one full turn. The columns at
        // u = 0 and u = 1 share positions but keep separate vertices, so the texture does not run
        // backwards across the seam.
        const Vector3 normal = FromEuler({uv.y * 180 - 90, -uv.x * 360, 0}) * -kForward;
        return Vertex{.position = normal * 0.5F, .uv = uv, .normal = normal};
    };
    const Vector2 cells(kSlices, kRings);
    Geometry sphere;
    for (int ring = 0; ring < kRings; ++ring) {
        for (int slice = 0; slice < kSlices; ++slice) {
            AddPatch(sphere, Vector2(slice, ring) / cells, Vector2(slice + 1, ring + 1) / cells, vertexAt);
        }
    }
    return sphere;
}

template <Geometry (*MakeShape)()>
Ref<Mesh> Shared() {
    static Ref<Mesh> mesh;
    // There is one static for each shape function. All callers get the same mesh, so a change to
    // its shape shows wherever it is used.
    if (!mesh) mesh = MakeAsset<Mesh>(MakeShape());
    return mesh;
}

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so that it names `a`. With 4 vertices already present the
    // indices become 4, 5, 6 and 4, 6, 7, two triangles that share the diagonal from `a` to `c`.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::BeginSubMesh() {
    // Two calls with no triangle between them record the same start twice, which makes an empty
    // sub-mesh; `Check` accepts that.
    if (!indices.empty()) subMeshStarts.push_back(static_cast<std::uint32_t>(indices.size()));
}

void Geometry::Append(const Geometry& other, const Matrix4& matrix) {
    // Both offsets must be read before anything is added. Appending to a quad (4 vertices, 6
    // indices) starts a sub-mesh at 6, turns a start of 12 in `other` into 18, and raises its
    // vertex indices by 4.
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices.size());
    BeginSubMesh();
    for (const std::uint32_t start : other.subMeshStarts) subMeshStarts.push_back(firstIndex + start);

    const glm::mat3 turnNormals = NormalMatrix(matrix);
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = Normalized(turnNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) indices.push_back(firstVertex + index);
    // A mirroring matrix reverses the winding, so the last two corners of each added triangle
    // change places: 0, 1, 2 becomes 0, 2, 1. Triangles that were there before stay untouched.
    if (!Mirrors(matrix)) return;
    for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

std::uint32_t Geometry::SubMeshStart(int subMesh) const {
    if (subMesh <= 0) return 0;
    // With starts {6, 18} and 30 indices, sub-meshes 0 to 3 give 0, 6, 18 and 30. Sub-mesh n
    // therefore covers the indices from `SubMeshStart(n)` up to `SubMeshStart(n + 1)`, the last
    // one included.
    return subMesh < SubMeshCount() ? subMeshStarts[subMesh - 1] : static_cast<std::uint32_t>(indices.size());
}

void Geometry::Check() const {
    const auto isVertex = [&](std::uint32_t index) { return index < vertices.size(); };
    // A start equal to the number of indices passes: it belongs to an empty last sub-mesh.
    const auto startsTriangle = [&](std::size_t place) { return place % 3 == 0 && place <= indices.size(); };
    if (!startsTriangle(indices.size())) throw std::invalid_argument("a mesh's last triangle is not whole");
    if (!std::ranges::all_of(indices, isVertex)) {
        throw std::invalid_argument("a mesh's triangle names a vertex that is not there");
    }
    if (!std::ranges::all_of(subMeshStarts, startsTriangle) || !std::ranges::is_sorted(subMeshStarts)) {
        throw std::invalid_argument("a mesh's sub-meshes do not divide its triangles");
    }
}

bool Mirrors(const Matrix4& matrix) {
    // Scaling by (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1, as it is only a half turn.
    // A flattening matrix gives 0 and counts as not mirroring.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

Matrix4 NormalMatrix(const Matrix4& matrix) {
    // Unlike the inverse, the cofactors exist for a flattened object too.
    const glm::mat3 axes(matrix);
    // The cofactor matrix is the inverse transpose times the determinant, so it keeps normals
    // perpendicular under uneven scaling. The determinant's sign is cancelled below by the -3.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
    // Dividing by the mean column length keeps normals near length 1: a scale of (2, 1, 1) has
    // cofactor lengths 1, 2, 2 and yields factors 0.6, 1.2, 1.2. If the matrix collapses
    // everything to a line or point, the sum is 0 and there is nothing to divide by.
    return size > 0 ? Matrix4(cofactors * ((Mirrors(matrix) ? -3 : 3) / size)) : Matrix4();
}

Mesh::Mesh(Geometry geometry) {
    SetShape(std::move(geometry));
}

// Defined here because `unique_ptr` needs the complete `GpuMesh` to delete it, and the header only
// declares that class.
Mesh::~Mesh() = default;

Ref<Mesh> Mesh::Quad() {
    return Shared<QuadShape>();
}

Ref<Mesh> Mesh::Cube() {
    return Shared<CubeShape>();
}

Ref<Mesh> Mesh::Sphere() {
    return Shared<SphereShape>();
}

void Mesh::SetShape(Geometry geometry) {
    // Must precede the first assignment, since a throw here has to leave the old shape, skin and
    // bounds in place.
    geometry.Check();
    geometry_ = std::move(geometry);
    skin_ = {};
    bounds_ = BoundsOf(geometry_.vertices);
    changed_ = true;
}

Geometry Mesh::TakeShape() {
    skin_ = {};
    bounds_ = {};
    changed_ = true;
    return std::exchange(geometry_, {});
}

void Mesh::SetSkin(Skin skin) {
    if (skin.influences.size() != geometry_.vertices.size()) {
        throw std::invalid_argument("a mesh's skin is not for every vertex");
    }
    for (Skin::Influences& influences : skin.influences) {
        // Heaviest first; equal weights keep their order. The work is done on the parameter, and
        // `skin_` is assigned last, so a throw leaves the old skin in use.
        std::ranges::stable_sort(influences, std::greater(), &Skin::Influence::weight);
        for (const auto& [bone, weight] : influences) {
            // A slot without weight may name any bone, so unused slots need no valid number.
            if (weight > 0 && bone >= skin.bindPoses.size()) {
                throw std::invalid_argument("a mesh's vertex names a bone that is not there");
            }
        }
    }
    skin_ = std::move(skin);
}

GpuMesh& Mesh::OnDevice() {
    if (!onDevice_) onDevice_ = std::make_unique<GpuMesh>();
    if (std::exchange(changed_, false)) onDevice_->Upload(geometry_);
    return *onDevice_;
}

void Mesh::OnUnload() {
    geometry_ = {};
    skin_ = {};
    onDevice_.reset();
}

}  // namespace engine
