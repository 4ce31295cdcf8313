#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Gives its object a shape, which a `MeshRenderer` beside it draws.
class MeshHolder final : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("mesh", &MeshHolder::mesh);
    }

    Ref<Mesh> mesh;
};

/// Draws the mesh of its object's `MeshHolder`.
class MeshRenderer final : public Renderer {
public:
    /// Gives an object a holder and a renderer, unless it has them, and sets their mesh and material.
    static Ref<MeshRenderer> AddTo(SceneObject& object, Ref<Mesh> mesh, Ref<Material> material);

    /// Static batching: joins the opaque meshes of a hierarchy, so that all that share a material take one draw call.
    /// Each can still be switched off, and one that is moved or given another mesh leaves the batch.
    static void Batch(SceneObject& root);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// This renderer's place in a joined mesh, which lies in world space.
    struct BatchSlot {
        Ref<Mesh> joined;
        ObjectId source;
        int subMesh = 0;
        std::uint32_t placementVersion = 0;
    };

    Mesh* HeldMesh() const;
    bool CanBatch() const;

    mutable Ref<MeshHolder> holder_;
    BatchSlot batch_;
};

}  // namespace engine
