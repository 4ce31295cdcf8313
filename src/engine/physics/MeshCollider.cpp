/*
 * Answers rays against a mesh through a Bullet triangle tree, built by the first `Cross` after a
 * mesh is set and kept until `SetSharedMesh` drops it. Segments arrive in the object's own space,
 * so moving the object needs no rebuild.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BulletVectors.h"

namespace engine {
namespace {

/// Bullet's compact tree numbers its triangles in 21 bits.
constexpr int kMaxCompactTriangles = 1 << 21;

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    /// Called only for a hit that is nearer than the fraction last answered.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*triangle*/) override {
        // The last report wins, as the returned fraction becomes the limit that later triangles
        // must beat.
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vector3> normal;
};

}  // namespace

/// A copy of the triangles, with a tree of boxes over them.
class MeshCollider::Triangles {
public:
    explicit Triangles(const Geometry& geometry) {
        const auto corner = [&](std::size_t index) { return geometry.vertices[geometry.indices[index]].position; };
        for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
            // One sum tests all three corners, since a NaN or infinity in any of them survives the
            // addition. Indices are read in threes, so their count must be a multiple of three.
            if (!IsFinite(corner(first) + corner(first + 1) + corner(first + 2))) continue;
            mesh_.addTriangle(ToBullet(corner(first)), ToBullet(corner(first + 1)), ToBullet(corner(first + 2)));
        }
        if (mesh_.getNumTriangles() > 0) shape_.emplace(&mesh_, mesh_.getNumTriangles() < kMaxCompactTriangles);
    }

    std::optional<Crossing> Cross(const btVector3& from, const btVector3& to) {
        NearestTriangle nearest(from, to);
        if (shape_) shape_->performRaycast(&nearest, from, to);
        if (!nearest.normal) return std::nullopt;
        return Crossing{nearest.m_hitFraction, *nearest.normal};
    }

private:
    btTriangleMesh mesh_;
    // Holds a pointer to `mesh_`, so it must be declared after it to be destroyed first. Stays
    // empty when no triangle was kept, and rays then miss.
    std::optional<btBvhTriangleMeshShape> shape_;
};

MeshCollider::MeshCollider() = default;
// Defined here, where `Triangles` is complete, as `unique_ptr` needs in order to delete it.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    mesh_ = std::move(mesh);
    triangles_.reset();
}

void MeshCollider::OnCreate() {
    const MeshHolder* holder = Owner().Get<MeshHolder>();
    // A mesh that was set before creation takes precedence over the holder's.
    if (!mesh_ && holder) SetSharedMesh(holder->mesh);
}

std::optional<Collider::Crossing> MeshCollider::Cross(Vector3 from, Vector3 to) {
    if (!mesh_) return std::nullopt;
    if (!triangles_) triangles_ = std::make_unique<Triangles>(mesh_->Shape());
    return triangles_->Cross(ToBullet(from), ToBullet(to));
}

}  // namespace engine
