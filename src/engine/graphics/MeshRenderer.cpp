/*
 * Draws an object's mesh either on its own or as a sub-mesh of a larger mesh shared by a batch.
 * `Batch` bakes world-space copies into one mesh for each material and notes in every member's
 * slot what it was baked from. `Submit` compares that slot with the present state on each draw and
 * leaves the batch for good once they differ.
 */
#include "engine/graphics/MeshRenderer.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/DrawList.h"

namespace engine {

Ref<MeshRenderer> MeshRenderer::AddTo(SceneObject& object, Ref<Mesh> mesh, Ref<Material> material) {
    object.GetOrAdd<MeshHolder>()->mesh = std::move(mesh);
    Ref<MeshRenderer> renderer = object.GetOrAdd<MeshRenderer>();
    renderer->SetSharedMaterials({std::move(material)});
    return renderer;
}

void MeshRenderer::Batch(SceneObject& root) {
    std::unordered_map<Ref<Material>, std::vector<MeshRenderer*>> groups;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->CanBatch()) groups[renderer->SharedMaterial()].push_back(renderer);
    }
    for (const auto& [material, group] : groups) {
        // A group of one would save no draw call, so it keeps drawing its own mesh.
        if (group.size() < 2) continue;
        const Ref<Mesh> joined = MakeAsset<Mesh>();
        Geometry shape;
        for (MeshRenderer* renderer : group) {
            const SceneObject& object = renderer->Owner();
            shape.Append(renderer->HeldMesh()->Shape(), object.LocalToWorld());
            // The sub-mesh just appended is the last one: 0 for the first member, 1 for the
            // second. This holds because `CanBatch` admits only meshes with triangles and exactly
            // one sub-mesh.
            renderer->batch_ = {joined, renderer->HeldMesh()->Id(), shape.SubMeshCount() - 1,
                                object.PlacementVersion()};
        }
        joined->SetShape(std::move(shape));
    }
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = HeldMesh();
    return mesh ? mesh->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds{Owner().Position()};
}

void MeshRenderer::Submit(DrawList& list) {
    Mesh* mesh = HeldMesh();
    if (!mesh) return;
    // The baked vertices hold the old placement, so any later move makes them stale. The material
    // is not compared: a new opaque one is simply used for this sub-mesh.
    const bool batched = batch_.joined && batch_.source == mesh->Id() &&
                         batch_.placementVersion == Owner().PlacementVersion() && CanBatch();
    if (batched) return list.AddBatched(*batch_.joined, batch_.subMesh, *SharedMaterial());
    // Clearing the slot releases the joined mesh. Moving the object back does not restore it; only
    // another `Batch` does.
    batch_ = {};
    list.Add(*mesh, Owner().LocalToWorld());
}

Mesh* MeshRenderer::HeldMesh() const {
    // The holder is remembered after the first search, and looked for again on each call while
    // there is none.
    if (!holder_) holder_ = Owner().Get<MeshHolder>();
    return holder_ ? holder_->mesh.Get() : nullptr;
}

bool MeshRenderer::CanBatch() const {
    const Mesh* mesh = HeldMesh();
    return mesh && !mesh->Shape().indices.empty() && mesh->Shape().SubMeshCount() == 1 &&
           SharedMaterials().size() == 1 && SharedMaterial() && SharedMaterial()->RenderQueue() <= kLastOpaqueQueue;
}

}  // namespace engine
