#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

/// The triangles of a mesh, hit from either side. They are indexed by the first ray that comes near, so a later change
/// to the mesh's shape is seen only when the mesh is set again.
class MeshCollider final : public Collider {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
    }

    MeshCollider();
    ~MeshCollider() override;

    /// A collider that is created without one takes that of its object's `MeshHolder`.
    const Ref<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(Ref<Mesh> mesh);

    Bounds LocalBounds() const override { return mesh_ ? mesh_->LocalBounds() : Bounds(); }

private:
    class Triangles;

    void OnCreate() override;
    std::optional<Crossing> Cross(Vector3 from, Vector3 to) override;

    Ref<Mesh> mesh_;
    std::unique_ptr<Triangles> triangles_;
};

}  // namespace engine
